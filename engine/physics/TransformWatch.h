#pragma once

#include <vector>

#include "engine/core/Transform.h"

namespace engine {

class Collider;
class PhysicsWorld;
class Rigidbody;

/// The physics presence on one transform: told when game code moves it, so only moved colliders are re-filed.
/// The world keeps the watches of transforms that left play and hands them out again (Start), so putting a
/// transform in play allocates nothing once as many have been in play at once.
struct TransformWatch final : TransformListener {
    explicit TransformWatch(PhysicsWorld& world);
    ~TransformWatch();
    TransformWatch(const TransformWatch&) = delete;
    TransformWatch& operator=(const TransformWatch&) = delete;

    /// Starts watching t: this watch holds nothing yet.
    void Start(Transform& t);
    /// Stops watching its transform; it holds nothing and waits to be started again.
    void Stop();

    void OnTransformChanged(Transform& changed) override;

    PhysicsWorld& world;
    Transform* transform = nullptr;  // null while the watch waits among the world's spares
    Rigidbody* body = nullptr;
    std::vector<Collider*> colliders;
    Transform* parent = nullptr;  // as of the last attach: a new parent may mean a new body
    bool queued = false;
};

}  // namespace engine
