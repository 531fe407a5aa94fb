/*
 * Builds, integrates and damps rotations held as quaternions. AngVelToDeriv and DerivToAngVel
 * convert between an angular velocity and a component-wise rate of change, and IntegrateRotation
 * uses the first of them for its step. Adding or damping components leaves unit length, so those
 * results pass through Normalized. The smoothing methods keep no state here: the caller passes the
 * same deriv or currentVelocity back on each step.
 */
#include "toolkit/utils/QuaternionUtil.h"

#include <cmath>

#include "engine/math/MathUtils.h"
#include "engine/math/Rotation.h"

using engine::Quaternion;
using engine::Vector3;
namespace Mathf = engine::Mathf;

Quaternion QuaternionUtil::ShortestRotation(const Quaternion& to, const Quaternion& from) {
    // A quaternion and its negative are the same rotation. For unit inputs the product's w equals
    // dot(to, near), so the flip keeps w at 0 or above, which means an angle of at most 180°.
    const Quaternion near = glm::dot(to, from) < 0.0f ? Multiply(from, -1.0f) : from;
    return to * engine::Rotation::Inverse(near);
}

Quaternion QuaternionUtil::AngVelToDeriv(const Quaternion& current, const Vector3& angularVelocity) {
    // The constructor takes w first, so this is a quaternion with no real part. It multiplies from
    // the left because the velocity is in world axes. From the identity, a velocity of (0, 2, 0)
    // gives a derivative with y = 1 and the rest 0.
    const Quaternion spin(0.0f, angularVelocity.x, angularVelocity.y, angularVelocity.z);
    return Multiply(spin * current, 0.5f);
}

Vector3 QuaternionUtil::DerivToAngVel(const Quaternion& current, const Quaternion& deriv) {
    // Multiplying by the inverse cancels `current` and leaves half the velocity in x, y, z; w is
    // dropped.
    const Quaternion product = deriv * engine::Rotation::Inverse(current);
    return 2.0f * Vector3(product.x, product.y, product.z);
}

Quaternion QuaternionUtil::IntegrateRotation(const Quaternion& rotation, const Vector3& angularVelocity,
                                             float deltaTime) {
    return Normalized(rotation + Multiply(AngVelToDeriv(rotation, angularVelocity), deltaTime));
}

Quaternion QuaternionUtil::SmoothDamp(const Quaternion& rot, const Quaternion& target, Quaternion& deriv,
                                      float smoothTime, float deltaTime) {
    // Written as a negation so that a NaN step returns here too; the division by deltaTime below
    // relies on it.
    if (!(deltaTime > 0.0f)) return rot;
    const Quaternion goal = glm::dot(rot, target) > 0.0f ? target : Multiply(target, -1.0f);
    Quaternion result;
    for (int i = 0; i < 4; ++i)
        result[i] = Mathf::SmoothDamp(rot[i], goal[i], deriv[i], smoothTime, Mathf::kInfinity, deltaTime);
    result = Normalized(result);
    // Normalising moved the result off the damped values, so the rate is taken again from the step
    // really made. Otherwise the next call would start from a speed that doesn't match the motion.
    for (int i = 0; i < 4; ++i) deriv[i] = (result[i] - rot[i]) / deltaTime;
    return result;
}

Quaternion QuaternionUtil::SmoothDampQuaternion(const Quaternion& current, const Quaternion& target,
                                                Vector3& currentVelocity, float smoothTime, float deltaTime) {
    return engine::Rotation::Euler(SmoothDampEuler(engine::Rotation::ToEuler(current),
                                                   engine::Rotation::ToEuler(target), currentVelocity,
                                                   smoothTime, deltaTime));
}

Vector3 QuaternionUtil::SmoothDampEuler(const Vector3& current, const Vector3& target,
                                        Vector3& currentVelocity, float smoothTime, float deltaTime) {
    Vector3 result;
    for (int i = 0; i < 3; ++i)
        result[i] = Mathf::SmoothDampAngle(current[i], target[i], currentVelocity[i], smoothTime,
                                           Mathf::kInfinity, deltaTime);
    return result;
}

Quaternion QuaternionUtil::Multiply(const Quaternion& input, float scalar) {
    return Quaternion(input.w * scalar, input.x * scalar, input.y * scalar, input.z * scalar);
}

Quaternion QuaternionUtil::Normalized(const Quaternion& q) {
    const float length = std::sqrt(glm::dot(q, q));
    // The negated comparison also catches a NaN length, and the second test catches a sum of
    // squares that overflowed to infinity.
    if (!(length > 1e-12f) || !std::isfinite(length)) return engine::Rotation::Identity();
    return Multiply(q, 1.0f / length);
}
