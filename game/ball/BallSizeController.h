#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {
class SphereCollider;
}

/// The ball's size as the blast sees it: the collider's radius times the view's scale, which the
/// size upgrade grows. The collider itself keeps its size, so only the blast reach grows.
class BallSizeController : public engine::Component {
public:
    void Awake() override;

    /// World radius the blast starts from.
    float GetSize() const;
    /// The view's scale becomes its creation scale × (1 + sizeUpgradeFactor).
    void UpgradeSize(float sizeUpgradeFactor);

    engine::GameObject* _ballView = nullptr;
    engine::SphereCollider* _collider = nullptr;

private:
    glm::vec3 _scale{1.0f};
    glm::vec3 _currentScale{1.0f};
};
