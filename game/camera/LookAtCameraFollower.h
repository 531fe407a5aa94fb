#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

/// Follows a target with critically damped smoothing at an offset that may turn (by fixed angles,
/// and with the target's heading), and may keep the target in view.
class LookAtCameraFollower : public engine::Component {
public:
    void Awake() override;
    void Update() override;

    /// Recomputes the goal and puts the camera there at once, at rest.
    void UpdatePositionImmediately();
    bool ShouldFollow() const { return _shouldFollow; }
    const engine::Vector3& Goal() const { return _moveToPosition; }

    engine::Transform* _target = nullptr;
    engine::Vector3 _offset{0.0f, 11.0f, -10.0f};
    float _smoothTime = 0.2f;
    float _maxSpeed = 100.0f;
    /// Recompute the goal every frame; otherwise only at creation and in UpdatePositionImmediately.
    bool _shouldFollow = false;
    bool _followX = true;
    bool _followY = true;
    bool _followZ = true;
    /// Turn the offset and the camera by _relativeAngles.
    bool _hasRelativeRotation = false;
    /// Degrees. x: pitch about the camera's own right axis; y: yaw about world up.
    engine::Vector2 _relativeAngles{0.0f};
    bool _shouldLookAt = false;
    /// Added to the target's position for the look direction.
    engine::Vector3 _lookAtOffset{0.0f};
    /// With _shouldLookAt, the offset also turns with the target's yaw.
    bool _followRotationY = false;

private:
    /// Rp · Ry: the fixed turn, identity without _hasRelativeRotation.
    engine::Quaternion RelativeRotation() const;
    void UpdateGoal();
    void UpdateRotation();

    engine::Vector3 _movementSmoothVelocity{0.0f};
    engine::Vector3 _moveToPosition{0.0f};
};
