#pragma once

#include "engine/math/MathTypes.h"

/// Quaternion helpers. Angles are in degrees. Forward is local +Z, up is +Y, right is +X; a positive
/// angle about +Y turns +Z toward +X (GLM's right-hand rule).
namespace engine::Rotation {

inline Quaternion Identity() {
    return {1.0f, 0.0f, 0.0f, 0.0f};
}

/// Euler angles applied Z first, then X, then Y (q = qy · qx · qz).
Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) {
    return Euler(Vector3(x, y, z));
}
/// Inverse of Euler, each angle in [0, 360). At X = ±90 (gimbal lock) Z is 0 and Y takes the turn.
Vector3 ToEuler(const Quaternion& q);

/// Rotation of angle about axis; a zero axis gives the identity.
Quaternion AngleAxis(float degrees, const Vector3& axis);
/// Shortest rotation taking direction from onto direction to; identity if either is zero.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
/// Rotation whose +Z points along forward and whose +Y leans toward up. A zero forward gives the
/// identity; a forward parallel to up turns +Z onto forward by the shortest way.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = {0.0f, 1.0f, 0.0f});

/// Shortest-path spherical interpolation; t is clamped to [0, 1].
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
/// Turns from toward to by at most maxDegreesDelta, never past it.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

/// Angle in degrees, [0, 180], of the rotation between a and b (q and -q count as equal).
float Angle(const Quaternion& a, const Quaternion& b);
Quaternion Inverse(const Quaternion& q);

}  // namespace engine::Rotation
