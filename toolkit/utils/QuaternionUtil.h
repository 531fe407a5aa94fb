#pragma once

#include "engine/math/MathTypes.h"

/// Rotation helpers on unit quaternions. A · B is the rotation B followed by A. "As a 4-vector" means
/// the four components added, scaled or normalised like any vector. None of them returns NaN: a zero
/// time step leaves the rotation as it is, and a quaternion that normalises to nothing becomes the
/// identity.
struct QuaternionUtil {
    /// The rotation from `from` to `to` by the shorter way (at most 180°): to · inverse(from), with
    /// `from` negated first when the two lie in opposite hemispheres.
    static engine::Quaternion ShortestRotation(const engine::Quaternion& to, const engine::Quaternion& from);
    /// Time derivative of `current` turning at `angularVelocity` (radians per second, world axes).
    static engine::Quaternion AngVelToDeriv(const engine::Quaternion& current,
                                            const engine::Vector3& angularVelocity);
    /// Inverse of AngVelToDeriv: the angular velocity, radians per second.
    static engine::Vector3 DerivToAngVel(const engine::Quaternion& current, const engine::Quaternion& deriv);
    /// One explicit Euler step, renormalised.
    static engine::Quaternion IntegrateRotation(const engine::Quaternion& rotation,
                                                const engine::Vector3& angularVelocity, float deltaTime);
    /// Critically damped approach of `target` component by component, the short way round; `deriv`
    /// is the caller's state and holds the returned rotation's actual rate of change afterwards.
    /// A deltaTime of 0 or less returns `rot` and leaves `deriv` as it was.
    static engine::Quaternion SmoothDamp(const engine::Quaternion& rot, const engine::Quaternion& target,
                                         engine::Quaternion& deriv, float smoothTime, float deltaTime);
    /// Each Euler angle of `current` moved toward the matching angle of `target` with damped angle
    /// smoothing; `currentVelocity` holds the three angular speeds, degrees per second.
    static engine::Quaternion SmoothDampQuaternion(const engine::Quaternion& current,
                                                   const engine::Quaternion& target,
                                                   engine::Vector3& currentVelocity, float smoothTime,
                                                   float deltaTime);
    /// As SmoothDampQuaternion, on Euler angles in degrees.
    static engine::Vector3 SmoothDampEuler(const engine::Vector3& current, const engine::Vector3& target,
                                           engine::Vector3& currentVelocity, float smoothTime,
                                           float deltaTime);
    /// Every component times `scalar`, not normalised.
    static engine::Quaternion Multiply(const engine::Quaternion& input, float scalar);
    /// `q` normalised as a 4-vector; the identity for a quaternion too short to normalise.
    static engine::Quaternion Normalized(const engine::Quaternion& q);
};
