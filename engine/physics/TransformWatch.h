#pragma once

#include <vector>

#include "engine/core/Transform.h"

namespace engine {

class Collider;
class PhysicsWorld;
class Rigidbody;

/// The physics presence on one transform: told when game code moves it, so only moved colliders are re-filed.
struct TransformWatch final : TransformListener {
    TransformWatch(PhysicsWorld& world, Transform& transform);
    ~TransformWatch();
    TransformWatch(const TransformWatch&) = delete;
    TransformWatch& operator=(const TransformWatch&) = delete;

    void OnTransformChanged(Transform& changed) override;

    PhysicsWorld& world;
    Transform& transform;
    Rigidbody* body = nullptr;
    std::vector<Collider*> colliders;
    Transform* parent = nullptr;  // as of the last attach: a new parent may mean a new body
    bool queued = false;
};

}  // namespace engine
