/*
 * Builds unit quaternions from angles, axes and directions, blends them, and reads them back as
 * degrees. Trigonometry works on half angles, because a quaternion stores the cosine and sine of
 * half its turn. LookRotation hands the case of parallel vectors to FromToRotation, and
 * RotateTowards measures with Angle before it blends with SlerpUnclamped. Zero-length directions
 * and axes yield the identity instead of a division by zero.
 */
#include "engine/math/Rotation.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/math/MathUtils.h"

namespace engine::Rotation {
namespace {
// Quaternions this close to each other (|dot| above 1 - this) count as the same rotation.
constexpr float kSameRotationDot = 1e-6f;

// fmod keeps the sign of its input, so -30 stays -30 and becomes 330. A tiny negative such as
// -1e-9 rounds to exactly 360 after the addition, hence the second test.
float Wrap360(double degrees) {
    float wrapped = static_cast<float>(std::fmod(degrees, 360.0));
    if (wrapped < 0.0f) wrapped += 360.0f;
    return wrapped >= 360.0f ? 0.0f : wrapped + 0.0f;  // + 0 turns -0 into 0
}
}  // namespace

Quaternion Euler(const Vector3& degrees) {
    const Vector3 half = degrees * (Mathf::kDeg2Rad * 0.5f);
    const Quaternion qx(std::cos(half.x), std::sin(half.x), 0.0f, 0.0f);
    const Quaternion qy(std::cos(half.y), 0.0f, std::sin(half.y), 0.0f);
    const Quaternion qz(std::cos(half.z), 0.0f, 0.0f, std::sin(half.z));
    return qy * qx * qz;
}

Vector3 ToEuler(const Quaternion& q) {
    // Entries of the rotation matrix R = Ry·Rx·Rz, in double so angles near the lock stay clean.
    const double x = q.x, y = q.y, z = q.z, w = q.w;
    const double n = x * x + y * y + z * z + w * w;
    // Dividing by the squared length makes the matrix a pure rotation even if q is not unit
    // length; a zero q gives the identity matrix.
    const double s = n > 0.0 ? 2.0 / n : 0.0;
    const double r00 = 1.0 - s * (y * y + z * z);
    const double r02 = s * (x * z + w * y);
    const double r10 = s * (x * y + w * z);
    const double r11 = 1.0 - s * (x * x + z * z);
    const double r12 = s * (y * z - w * x);  // -sin(X)
    const double r20 = s * (x * z - w * y);
    const double r22 = 1.0 - s * (x * x + y * y);

    constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;
    // Rounding can push the value just past 1, where asin would return NaN.
    const double sinX = std::clamp(-r12, -1.0, 1.0);
    const double ex = std::asin(sinX);
    double ey, ez;
    // The limit is about 89.94 degrees. Beyond it the four entries used here shrink with cos(X)
    // towards zero, so Y is read from r20 and r00 with Z fixed at 0.
    if (std::abs(sinX) < 0.9999995) {
        ey = std::atan2(r02, r22);
        ez = std::atan2(r10, r11);
    } else {
        ey = std::atan2(-r20, r00);
        ez = 0.0;
    }
    return {Wrap360(ex * kRad2Deg), Wrap360(ey * kRad2Deg), Wrap360(ez * kRad2Deg)};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const float sqrLength = glm::dot(axis, axis);
    if (sqrLength == 0.0f) return Identity();
    const float half = degrees * Mathf::kDeg2Rad * 0.5f;
    const Vector3 v = axis * (std::sin(half) / std::sqrt(sqrLength));
    return {std::cos(half), v.x, v.y, v.z};
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    if (fromLength == 0.0f || toLength == 0.0f) return Identity();
    const Vector3 f = from / fromLength;
    const Vector3 t = to / toLength;
    const float cosine = glm::dot(f, t);
    // Catches directions within about 0.08 degrees of each other.
    if (cosine >= 1.0f - kSameRotationDot) return Identity();
    if (cosine <= -1.0f + kSameRotationDot) {
        // Opposite: any axis perpendicular to from does; prefer one about X, else about Y.
        Vector3 axis = glm::cross(Vector3(1.0f, 0.0f, 0.0f), f);
        // The first cross product vanishes when f lies along X.
        if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(Vector3(0.0f, 1.0f, 0.0f), f);
        axis = glm::normalize(axis);
        return {0.0f, axis.x, axis.y, axis.z};
    }
    // Half-angle form: no trigonometry and stable away from the opposite case handled above.
    const float s = std::sqrt((1.0f + cosine) * 2.0f);
    // s is twice the cosine of the half angle, so the division leaves the axis times the sine of
    // the half angle. At 90 degrees s is 1.414 and w 0.707.
    const Vector3 c = glm::cross(f, t) / s;
    return glm::normalize(Quaternion(s * 0.5f, c.x, c.y, c.z));
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const float forwardLength = glm::length(forward);
    if (forwardLength == 0.0f) return Identity();
    const Vector3 f = forward / forwardLength;
    Vector3 right = glm::cross(up, f);
    const float rightLength = glm::length(right);
    if (rightLength < 1e-6f) return FromToRotation(Vector3(0.0f, 0.0f, 1.0f), f);
    right /= rightLength;
    const Vector3 trueUp = glm::cross(f, right);
    // The columns are the images of +X, +Y and +Z.
    return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // glm::slerp takes the short way round and falls back to a lerp for nearly equal inputs.
    return glm::normalize(glm::slerp(a, b, t));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f || maxDegreesDelta >= angle) return to;
    // The angle cannot be zero here. A negative maxDegreesDelta gives a negative t, which turns
    // away from the target.
    return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

float Angle(const Quaternion& a, const Quaternion& b) {
    const float cosine = std::min(std::abs(glm::dot(a, b)), 1.0f);
    // The dot product is the cosine of half the angle, hence the doubling. Turns below roughly
    // 0.16 degrees count as 0, which makes RotateTowards return its target exactly.
    return cosine > 1.0f - kSameRotationDot ? 0.0f : std::acos(cosine) * 2.0f * Mathf::kRad2Deg;
}

Quaternion Inverse(const Quaternion& q) {
    return glm::inverse(q);
}

}  // namespace engine::Rotation
