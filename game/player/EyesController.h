#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/TweenHandle.h"

class AbstractJoystickControl;

/// The character's two eyes: they look at the camera, lean and shift toward the aim while a drag
/// is on, and roll about for a moment after a hit (the dizzy look). Each frame they turn a fixed
/// share of the way toward where they should look.
class EyesController : public engine::Component {
public:
    /// Share of the way the eyes turn per frame, and shift per frame.
    static constexpr float kTurnShare = 0.2f;
    static constexpr float kShiftShare = 0.1f;
    /// The dizzy look: turning away, then holding it before the gaze comes back.
    static constexpr float kDizzyTurnDuration = 0.5f;
    static constexpr float kDizzyHold = 1.2f;

    void Awake() override;
    void Start() override;
    void Update() override;
    /// The dizzy look: the gaze stops, each eye rolls to a random direction near the viewer's, and
    /// the gaze comes back 1.7 s later.
    void OnBallHit();

    /// Where the gaze heads this frame: toward the aim during a drag, else toward the camera.
    engine::Vector3 Gaze() const;

    engine::Transform* _eye1 = nullptr;
    engine::Transform* _eye2 = nullptr;
    AbstractJoystickControl* _joystickControl = nullptr;
    /// Weight of the aim in the gaze.
    float _lookToTargetFactor = 1.0f;
    /// How far (local units) the eyes shift toward the aim at a full drag.
    float _moveTowardsTargetFactor = 0.0f;
    /// The main camera's node, looked up when the eyes first run; null: the gaze is straight at the viewer.
    engine::Transform* _cameraTransform = nullptr;
    engine::Vector3 _eye1LocalPosition{0.0f};
    engine::Vector3 _eye2LocalPosition{0.0f};

private:
    /// A rotation of eye that turns its forward axis to (0, 0, -1) plus a random lean in the screen's plane.
    static engine::Quaternion RandomDizzyRotation(const engine::Transform& eye);
    void Follow(engine::Transform& eye, const engine::Vector3& gaze, const engine::Vector3& restPosition,
                const engine::Vector3& shift) const;
};
