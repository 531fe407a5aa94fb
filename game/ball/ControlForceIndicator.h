#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
}
class AbstractJoystickControl;
class GameManager;

/// The aim arrow beside a thrower: shown from a tap to its release, it points along the drag and
/// grows with it. The sprite is stretched, not scaled, so the head keeps its shape.
class ControlForceIndicator : public engine::Component {
public:
    void Awake() override;
    void Update() override;

    AbstractJoystickControl* _joystickControl = nullptr;
    /// Its drawing size at creation is the arrow with no drag.
    engine::SpriteRenderer* _arrowRenderer = nullptr;
    /// The pivot turned toward the aim; the arrow's node lies under it, _distanceFromCenter up.
    engine::Transform* _viewTransform = nullptr;
    float _distanceFromCenter = 0.0f;

private:
    void Show(bool isShown);

    float _extraLength = 0.0f;
    glm::vec2 _size{0.0f};
    float _minimalLength = 0.0f;
    GameManager* _gameManager = nullptr;
};
