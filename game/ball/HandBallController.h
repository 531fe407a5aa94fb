#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

class AbstractJoystickControl;

/// The held ball between the hands: wound back opposite the aim while dragging, snapped forward at
/// the throw. Moves in its parent's frame by a fixed share of the way per frame.
class HandBallController : public engine::Component {
public:
    void Update() override;

    void ShouldFollowPosition(bool shouldFollowPosition) { _shouldFollowPosition = shouldFollowPosition; }
    /// Snaps the held ball forward along the aim, at once.
    void ThrowBall();

    engine::Transform* _ballView = nullptr;
    AbstractJoystickControl* _joystickControl = nullptr;
    float _maxRadius = 0.0f;  // set in the scene
    float _followFactor = 0.1f;

private:
    glm::vec3 _moveToPosition{0.0f};
    bool _shouldFollowPosition = true;
};
