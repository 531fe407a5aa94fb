/*
 * Scalar and vector helpers that step, wrap, smooth and measure angles. They keep no state of
 * their own: the smoothing velocity belongs to the caller and is rewritten on every call. The
 * angle smoothing is layered, with SmoothDampAngle resting on DeltaAngle and the scalar
 * SmoothDamp, and DeltaAngle on Repeat.
 */
#include "engine/math/MathUtils.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace engine::Mathf {
namespace {
// The usual stand-in for exp(-x): accurate within a fraction of a percent for the x of a frame step.
float ApproximateDecay(float x) {
    return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}
}  // namespace

float MoveTowards(float current, float target, float maxDelta) {
    // A negative maxDelta can't pass this test, so 2 toward 5 by -1 gives 1.
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target >= current ? maxDelta : -maxDelta);
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 toTarget = target - current;
    const float sqrDistance = glm::dot(toTarget, toTarget);
    // The zero test prevents a division by zero below; the sign test matters because squaring
    // would make a step of -5 look like 5 and snap to the target.
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

bool Approximately(float a, float b) {
    // The comparison is strict, so the kEpsilon term is what makes 0 equal 0.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), kEpsilon * 8.0f);
}

float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // With length 3, t = 4 stays 4 within the period of 6 and folds back to 3 - 1 = 2.
    return length - std::abs(t - length);
}

float DeltaAngle(float current, float target) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350, 340 becomes -20 below.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    // Keeps omega finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float decay = ApproximateDecay(omega * deltaTime);
    const float originalTarget = target;

    // Limit how far away the target may seem, which limits the speed.
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;

    // Needs the incoming velocity, so it comes before the update. With deltaTime 0, temp is 0 and
    // decay 1, which leaves output at current.
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;

    // The approximation can step past the target; land on it and stop instead.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity, float smoothTime,
                   float maxSpeed, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float decay = ApproximateDecay(omega * deltaTime);

    const float maxChange = maxSpeed * smoothTime;
    Vector3 change = current - target;
    const float sqrChange = glm::dot(change, change);
    // Scales the whole vector, so the cap applies to its length and the direction is kept. An
    // infinite maxSpeed never enters here.
    if (sqrChange > maxChange * maxChange) change = change / std::sqrt(sqrChange) * maxChange;
    const Vector3 clampedTarget = current - change;

    const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector3 output = clampedTarget + (change + temp) * decay;

    // A positive dot product means output lies beyond target along the direction of travel.
    if (glm::dot(target - current, output - target) > 0.0f) {
        output = target;
        currentVelocity = Vector3(0.0f);
    }
    return output;
}

float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                      float deltaTime) {
    // Going from 350 to 10 is passed on as 350 to 370, so the scalar version never sees the wrap.
    return SmoothDamp(current, current + DeltaAngle(current, target), currentVelocity, smoothTime, maxSpeed,
                      deltaTime);
}

Vector3 Normalized(const Vector3& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vector3(0.0f);
}

Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    const float sqrLength = glm::dot(v, v);
    // A zero vector always returns here, before the division.
    if (sqrLength <= maxLength * maxLength) return v;
    return v / std::sqrt(sqrLength) * maxLength;
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    const float sqrLength = glm::dot(planeNormal, planeNormal);
    if (sqrLength < kEpsilon) return v;
    // Dividing by the squared length stands in for normalising: v (3, 4, 0) with normal (0, 2, 0)
    // loses 8 / 4 = 2 normals and leaves (3, 0, 0).
    return v - planeNormal * (glm::dot(v, planeNormal) / sqrLength);
}

float Angle(const Vector3& from, const Vector3& to) {
    // In double: near 0 degrees acos magnifies the last bits of float dot products into visible angles.
    const glm::dvec3 a(from), b(to);
    const double denominator = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (denominator < 1e-15) return 0.0f;
    // Rounding can push the ratio just past 1, where acos would return NaN.
    const double cosine = std::clamp(glm::dot(a, b) / denominator, -1.0, 1.0);
    return static_cast<float>(std::acos(cosine) * (180.0 / std::numbers::pi));
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float angle = Angle(from, to);
    // From +X to +Z about +Y the cross product is -Y, giving -90. Opposite directions have a zero
    // cross product and stay at +180.
    return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -angle : angle;
}

}  // namespace engine::Mathf
