#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

namespace engine {
class BoxCollider;
class GameObject;
class Material;
class MeshRenderer;
class Rigidbody;
class SphereCollider;
}  // namespace engine
class WallCubeViewController;

/// One brick of a wall: it stands still until a ball's blast collects it, then takes the
/// collector's colour, falls as a free body off the blast layer, shrinks and removes itself.
class WallCube : public engine::Component {
public:
    void SetMaterial(const std::shared_ptr<engine::Material>& material);
    /// Colours this brick alone (its own copy of the material).
    void SetColor(const engine::Color& color);
    /// True swaps the sphere collider for the box; false leaves the colliders as authored.
    void SetIsWideCube(bool isWideCube);
    void Collect(bool isEnemyBall);

    engine::Rigidbody* _rigidbody = nullptr;
    engine::SphereCollider* _sphereCollider = nullptr;
    engine::BoxCollider* _boxCollider = nullptr;
    engine::MeshRenderer* _renderer = nullptr;
    engine::GameObject* _view = nullptr;
    WallCubeViewController* _wallCubeViewController = nullptr;

    // Life after collection, on game time.
    float _shrinkDelay = 5.0f;
    float _shrinkDuration = 0.6f;
    float _shrunkScale = 0.2f;
    float _lifetime = 5.8f;
};
