/*
 * Update eases the held ball toward a target opposite the aim, or back to the centre without a
 * drag, while ThrowBall places it forward directly.
 */
#include "game/ball/HandBallController.h"

#include "engine/core/Transform.h"
#include "engine/math/MathUtils.h"
#include "game/input/AbstractJoystickControl.h"

void HandBallController::Update() {
    if (!_shouldFollowPosition) return;
    _moveToPosition =
        _joystickControl->HasMoved() ? -_joystickControl->Direction() * _maxRadius : glm::vec3(0.0f);
    _ballView->SetLocalPosition(
        engine::Mathf::Lerp(_ballView->localPosition(), _moveToPosition, _followFactor));
}

// While following stays on, the next Update starts easing the ball away from here.
void HandBallController::ThrowBall() {
    _moveToPosition = _joystickControl->Direction() * _maxRadius;
    _ballView->SetLocalPosition(_moveToPosition);
}
