/*
 * Steers two eyes by easing them each frame toward a goal rotation and a goal position. Update
 * reads the joystick once for the sideways shift, asks Gaze for the direction, and hands both to
 * Follow for each eye. A hit disables the component while a tween sequence owns the eyes, and the
 * sequence's last step enables it again.
 */
#include "game/player/EyesController.h"

#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/math/MathUtils.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/input/AbstractJoystickControl.h"

using engine::Vector3;
namespace Rotation = engine::Rotation;

namespace {
constexpr Vector3 kTowardViewer{0.0f, 0.0f, -1.0f};
}

void EyesController::Awake() {
    // The rest positions are the fixed base for the shift. Measuring from the current position
    // instead would let the eyes drift further each frame.
    _eye1LocalPosition = _eye1->localPosition();
    _eye2LocalPosition = _eye2->localPosition();
}

// The camera is looked up once everything is built, whichever was built first.
void EyesController::Start() {
    // A camera node that is already set is kept.
    if (!_cameraTransform)
        if (engine::Camera* camera = engine::Camera::Main(scene())) _cameraTransform = &camera->transform();
}

Vector3 EyesController::Gaze() const {
    // The aim is added to the viewer's direction, not put in its place: a full drag to the right
    // with a weight of 1 gives (1, 0, -1), a gaze 45° off the viewer.
    if (_joystickControl->HasMoved())
        return _joystickControl->Direction() * (_joystickControl->DistanceFactor() * _lookToTargetFactor) +
               kTowardViewer;
    if (!_cameraTransform) return kTowardViewer;
    const Vector3 toCamera = _cameraTransform->position() - transform().position();
    const float length = glm::length(toCamera);
    // A camera exactly at the character's position gives no direction, and dividing by zero length
    // would spoil the rotation.
    return length > 0.0f ? toCamera / length : kTowardViewer;
}

void EyesController::Update() {
    // Below the drag threshold the factor is 0, so the goal is the rest position and the eyes ease
    // back to it.
    const float factor = _joystickControl->HasMoved() ? _joystickControl->DistanceFactor() : 0.0f;
    const Vector3 shift = _joystickControl->Direction() * (factor * _moveTowardsTargetFactor);
    const Vector3 gaze = Gaze();
    Follow(*_eye1, gaze, _eye1LocalPosition, shift);
    Follow(*_eye2, gaze, _eye2LocalPosition, shift);
}

void EyesController::Follow(engine::Transform& eye, const Vector3& gaze, const Vector3& restPosition,
                            const Vector3& shift) const {
    // Settled eyes are left alone, so a character standing still redraws nothing.
    constexpr float kSettledDot = 0.9999996f;  // within 0.05°
    const Vector3 goal = restPosition + shift;
    const Vector3 offset = eye.localPosition() - goal;
    // Both tests must pass, or an eye that has finished turning would stop before its shift is
    // done. The offset is compared squared, so 1e-12 means a millionth of a unit.
    if (glm::dot(eye.forward(), glm::normalize(gaze)) > kSettledDot && glm::dot(offset, offset) < 1e-12f)
        return;
    const engine::Quaternion present = eye.rotation();
    const engine::Quaternion looking = Rotation::FromToRotation(eye.forward(), gaze) * present;
    // Each frame covers a share of what is left, so the motion slows as it nears the goal: at 0.2
    // per frame, about 11% of the turn remains after 10 frames. The speed therefore depends on the
    // frame rate.
    eye.SetRotation(Rotation::Slerp(present, looking, kTurnShare));
    eye.SetLocalPosition(engine::Mathf::Lerp(eye.localPosition(), goal, kShiftShare));
}

engine::Quaternion EyesController::RandomDizzyRotation(const engine::Transform& eye) {
    // A lean of 0.8 against a depth of 1 tips the eye about 39° away from the viewer, so it still
    // faces outward.
    const glm::vec2 lean = engine::Random::OnUnitCircle() * 0.8f;
    const Vector3 direction = kTowardViewer + Vector3(lean.x, lean.y, 0.0f);
    return Rotation::FromToRotation(eye.forward(), direction) * eye.rotation();
}

void EyesController::OnBallHit() {
    // Update must stop first, or Follow would pull the eyes back toward the gaze while the tweens
    // turn them.
    SetEnabled(false);
    engine::Tweens::Sequence(scene())
        .SetLink(gameObject())
        .Append(engine::Tweens::RotateTo(*_eye1, RandomDizzyRotation(*_eye1), kDizzyTurnDuration))
        .Join(engine::Tweens::RotateTo(*_eye2, RandomDizzyRotation(*_eye2), kDizzyTurnDuration))
        .AppendInterval(kDizzyHold)
        .AppendCallback([this] { SetEnabled(true); });
}
