/*
 * Moves the camera to the goal that a derived class sets through UpdateGoal, either at once or by
 * one smoothing step per Glide call.
 */
#include "game/camera/CameraFollower.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtils.h"

void CameraFollower::UpdatePositionImmediately() {
    UpdateGoal();
    // Speed left from an earlier glide would carry the camera off the goal at the next step.
    _smoothVelocity = engine::Vector3(0.0f);
    transform().SetPosition(_moveToPosition);
}

engine::Vector3 CameraFollower::FollowedPosition() const {
    const engine::Vector3 p = _target->position();
    return {_followX ? p.x : 0.0f, _followY ? p.y : 0.0f, _followZ ? p.z : 0.0f};
}

bool CameraFollower::AtRest() const {
    return transform().position() == _moveToPosition && _smoothVelocity == engine::Vector3(0.0f);
}

void CameraFollower::Glide() {
    engine::Transform& node = transform();
    // SmoothDamp carries its speed from call to call in _smoothVelocity.
    node.SetPosition(engine::Mathf::SmoothDamp(node.position(), _moveToPosition, _smoothVelocity, _smoothTime,
                                               _maxSpeed, time().deltaTime()));
}
