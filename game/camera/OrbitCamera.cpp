/*
 * Turns the camera around a smoothed focus point that trails the real one. LateUpdate moves that
 * point first, because AutomaticRotation reads its latest step as the direction of travel, then
 * settles the angles, and last places the camera back along its view by distance. Both kinds of
 * turn write to the same orbitAngles.
 */
#include "game/camera/OrbitCamera.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Scene.h"
#include "engine/math/MathUtils.h"
#include "engine/math/Rotation.h"

namespace Mathf = engine::Mathf;

void OrbitCamera::Awake() {
    focusPoint = focus->position();
    transform().SetLocalRotation(engine::Rotation::Euler(orbitAngles.x, orbitAngles.y, 0.0f));
}

void OrbitCamera::LateUpdate() {
    UpdateFocusPoint();
    engine::Quaternion lookRotation;
    // Manual input short-circuits the automatic turn, so the two never add up in one frame.
    if (ManualRotation() || AutomaticRotation()) {
        ConstrainAngles();
        lookRotation = engine::Rotation::Euler(orbitAngles.x, orbitAngles.y, 0.0f);
    } else {
        lookRotation = transform().localRotation();
    }
    transform().SetLocalRotation(lookRotation);
    transform().SetPosition(focusPoint - lookRotation * engine::Vector3(0.0f, 0.0f, 1.0f) * distance);
}

float OrbitCamera::GetAngle(const engine::Vector2& direction) {
    const float length = glm::length(direction);
    if (!(length > 0.0f)) return 0.0f;
    // Rounding can put the cosine a hair past ±1, where acos has no answer.
    const float angle = std::acos(Mathf::Clamp(direction.y / length, -1.0f, 1.0f)) * Mathf::kRad2Deg;
    // acos covers only 0 to 180, so directions with negative x are mirrored: (-1, 0) gives 360 -
    // 90 = 270.
    return direction.x < 0.0f ? 360.0f - angle : angle;
}

void OrbitCamera::UpdateFocusPoint() {
    previousFocusPoint = focusPoint;
    const engine::Vector3 target = focus->position();
    if (focusRadius <= 0.0f) {
        focusPoint = target;
        return;
    }
    const float d = glm::distance(target, focusPoint);
    float t = 1.0f;
    // t is the share of the lag that stays: with focusCentering 0.5, half remains after one second
    // at any frame rate.
    if (d > 0.01f && focusCentering > 0.0f) t = std::pow(1.0f - focusCentering, time().deltaTime());
    // A lag of 4 with a radius of 1 caps t at 0.25, which leaves a lag of at most 1.
    if (d > focusRadius) t = std::min(t, focusRadius / d);
    focusPoint = Mathf::Lerp(target, focusPoint, t);
}

bool OrbitCamera::ManualRotation() {
    const engine::InputState& input = scene().input();
    const engine::Vector2 turn(input.GetAxis("Vertical"), input.GetAxis("Horizontal"));
    constexpr float e = 0.001f;
    if (turn.x < -e || turn.x > e || turn.y < -e || turn.y > e) {
        orbitAngles += rotationSpeed * time().unscaledDeltaTime() * turn;
        lastManualRotationTime = time().unscaledTime();
        return true;
    }
    return false;
}

bool OrbitCamera::AutomaticRotation() {
    if (time().unscaledTime() - lastManualRotationTime < alignDelay) return false;
    const engine::Vector2 movement(focusPoint.x - previousFocusPoint.x, focusPoint.z - previousFocusPoint.z);
    const float movementDeltaSqr = glm::dot(movement, movement);
    if (movementDeltaSqr < 0.000001f) return false;

    const float headingAngle = GetAngle(movement);
    const float deltaAbs = std::abs(Mathf::DeltaAngle(orbitAngles.y, headingAngle));
    // Short steps turn more slowly: at 90 degrees per second and a 0.02 s frame, a step of 0.1
    // gives 90 * 0.01 = 0.9 degrees instead of 1.8.
    float rotationChange = rotationSpeed * std::min(time().unscaledDeltaTime(), movementDeltaSqr);
    // Turning eases off near alignment and also near 180 degrees, where the focus heads straight
    // at the camera.
    if (deltaAbs < alignSmoothRange)
        rotationChange *= deltaAbs / alignSmoothRange;
    else if (180.0f - deltaAbs < alignSmoothRange)
        rotationChange *= (180.0f - deltaAbs) / alignSmoothRange;
    const float delta = Mathf::DeltaAngle(orbitAngles.y, headingAngle);
    orbitAngles.y += Mathf::Clamp(delta, -rotationChange, rotationChange);
    return true;
}

void OrbitCamera::ConstrainAngles() {
    orbitAngles.x = Mathf::Clamp(orbitAngles.x, minVerticalAngle, maxVerticalAngle);
    // One wrap is enough as long as a frame turns by less than 360 degrees.
    if (orbitAngles.y < 0.0f)
        orbitAngles.y += 360.0f;
    else if (orbitAngles.y >= 360.0f)
        orbitAngles.y -= 360.0f;
}
