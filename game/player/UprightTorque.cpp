/*
 * Rights a body like a damped spring: the pull grows with the angle of tilt, and the present spin
 * is taken off it.
 */
#include "game/player/UprightTorque.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/math/MathUtils.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Rigidbody.h"
#include "toolkit/utils/QuaternionUtil.h"

void ApplyUprightTorque(engine::Rigidbody& body, float gain) {
    const engine::Quaternion present = body.rotation();
    const engine::Vector3 forward = present * engine::Vector3(0.0f, 0.0f, 1.0f);
    // Dropping the forward's y keeps the heading and removes the tilt.
    const engine::Quaternion upright = engine::Rotation::LookRotation({forward.x, 0.0f, forward.z});
    const engine::Quaternion error = QuaternionUtil::ShortestRotation(upright, present);

    // The error as an angle about a unit axis; ShortestRotation keeps w >= 0, so at most 180°.
    const float w = engine::Mathf::Clamp(error.w, -1.0f, 1.0f);
    // w is the cosine of half the angle, so this is its sine and the length of the vector part,
    // which the division below turns into a unit axis.
    const float sinHalf = std::sqrt(std::max(0.0f, 1.0f - w * w));
    const engine::Vector3 spin = body.angularVelocity();
    constexpr float kNoTilt = 1e-5f;  // sine of half a thousandth of a degree
    if (sinHalf < kNoTilt && glm::dot(spin, spin) < 1e-8f) return;
    engine::Vector3 pull(0.0f);
    // Without tilt there is no axis to divide out, and only the damping acts. A tilt of 10° at
    // gain 50 pulls with about 8.7 rad/s².
    if (sinHalf >= kNoTilt) {
        const float degrees = 2.0f * std::acos(w) * engine::Mathf::kRad2Deg;
        pull = engine::Vector3(error.x, error.y, error.z) / sinHalf * (degrees * 0.017453292f * gain);
    }
    body.AddTorque(pull - spin, engine::ForceMode::Acceleration);
}
