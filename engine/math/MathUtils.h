#pragma once

#include <cmath>
#include <limits>
#include <numbers>

#include "engine/math/MathTypes.h"

namespace engine::Mathf {

/// The smallest positive float (a denormal), as common engines define it; not a tolerance.
inline constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
constexpr int Clamp(int value, int min, int max) {
    return value < min ? min : (value > max ? max : value);
}

/// t is clamped to [0, 1].
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
/// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

/// Steps current toward target by at most maxDelta, never past it. A negative maxDelta moves away.
float MoveTowards(float current, float target, float maxDelta);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);

/// True when a and b differ by less than a millionth of the larger one (or by a few denormals near 0).
bool Approximately(float a, float b);

/// Wraps t into [0, length).
float Repeat(float t, float length);
/// Goes 0 → length → 0 as t grows, period 2·length.
float PingPong(float t, float length);
/// Shortest signed difference from current to target, in degrees, in (-180, 180].
float DeltaAngle(float current, float target);

/// Critically damped approach of target, arriving in about smoothTime seconds. currentVelocity is
/// the caller's state, carried between calls. Speed stays under maxSpeed (kInfinity for no cap) and
/// the result never passes the target.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime);
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity, float smoothTime,
                   float maxSpeed, float deltaTime);
/// SmoothDamp for angles in degrees: heads for target the shorter way round (350 → 10 passes through
/// 0, not 180). The result may leave [0, 360); it lands on a value equal to target modulo 360.
float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                      float deltaTime);

/// t is clamped to [0, 1].
inline Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}
/// v at unit length; the zero vector when v is shorter than 1e-5, which has no direction to keep.
Vector3 Normalized(const Vector3& v);
/// Shortens v to maxLength if it is longer.
Vector3 ClampMagnitude(const Vector3& v, float maxLength);
/// v without its component along normal (normal need not be unit length; a zero normal returns v).
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
/// Unsigned angle between two directions in degrees, [0, 180]; 0 if either is (near) zero.
float Angle(const Vector3& from, const Vector3& to);
/// Angle in degrees, positive when turning from → to is a positive rotation about axis.
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);

}  // namespace engine::Mathf
