#pragma once

#include "engine/math/MathTypes.h"
#include "game/camera/CameraFollower.h"

/// Follows a target with critically damped smoothing at an offset that may turn (by fixed angles,
/// and with the target's heading), and may keep the target in view.
/// Unless told to follow, it recomputes its goal only at creation and in UpdatePositionImmediately.
/// Not built by the game's scene (see docs/ARCHITECTURE.md, "Camera parts"); kept with its tests as
/// the follow base's second mode, for a scene that turns or aims its camera.
class LookAtCameraFollower : public CameraFollower {
public:
    LookAtCameraFollower() : CameraFollower(/*shouldFollow*/ false) {}

    void Awake() override;
    void Update() override;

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
    void UpdateGoal() override;
    void UpdateRotation();
};
