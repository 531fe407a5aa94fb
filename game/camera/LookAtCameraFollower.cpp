/*
 * Each frame runs in a fixed order: the goal is recomputed if following, the camera glides toward
 * it, and then the camera is turned.
 */
#include "game/camera/LookAtCameraFollower.h"

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"

using engine::Quaternion;
using engine::Vector3;
namespace Rotation = engine::Rotation;

void LookAtCameraFollower::Awake() {
    UpdateGoal();
    UpdateRotation();
}

void LookAtCameraFollower::Update() {
    // Without _shouldFollow the camera still glides, toward the last goal computed.
    if (_shouldFollow) UpdateGoal();
    Glide();
    // Comes after the glide because the look direction is measured from the camera's new position.
    UpdateRotation();
}

Quaternion LookAtCameraFollower::RelativeRotation() const {
    if (!_hasRelativeRotation) return Rotation::Identity();
    const Quaternion pitch = Rotation::AngleAxis(_relativeAngles.x, transform().right());
    const Quaternion yaw = Rotation::AngleAxis(_relativeAngles.y, {0.0f, 1.0f, 0.0f});
    // The yaw acts first, then the pitch.
    return pitch * yaw;
}

void LookAtCameraFollower::UpdateGoal() {
    Quaternion heading = Rotation::Identity();
    // Only the target's yaw is taken, so its tilt doesn't swing the offset. At a yaw of 90
    // degrees, an offset of (0, 11, -10) becomes (-10, 11, 0).
    if (_shouldLookAt && _followRotationY)
        heading = Rotation::AngleAxis(_target->eulerAngles().y, {0.0f, 1.0f, 0.0f});
    _moveToPosition = FollowedPosition() + RelativeRotation() * heading * _offset;
}

void LookAtCameraFollower::UpdateRotation() {
    if (_shouldLookAt) {
        const Vector3 toTarget = _target->position() + _lookAtOffset - transform().position();
        // Standing on the point looked at leaves no direction: keep the last one.
        if (glm::dot(toTarget, toTarget) > 1e-12f) transform().SetRotation(Rotation::LookRotation(toTarget));
    } else if (_hasRelativeRotation) {
        transform().SetRotation(RelativeRotation());
    }
}
