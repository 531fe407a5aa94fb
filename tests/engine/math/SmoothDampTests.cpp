#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/MathUtils.h"

namespace engine {
namespace {

struct Approach {
    float start, target, smoothTime, deltaTime;
};

// From rest; includes steps longer than the smoothing time, where the decay approximation would
// carry the value past the target without the landing check.
const Approach kApproaches[] = {
    {0, 10, 0.3f, 1.0f / 60}, {10, -5, 0.3f, 1.0f / 60}, {0, 1, 0.05f, 0.1f},
    {0, 1, 0.1f, 0.5f},       {-3, 4, 2.0f, 1.0f / 30},  {5, 5.001f, 0.2f, 1.0f / 60},
};

TEST(MathSmoothDampTest, FloatConvergesWithoutOvershoot) {
    for (const Approach& a : kApproaches) {
        SCOPED_TRACE(testing::Message() << a.start << " -> " << a.target << " smooth " << a.smoothTime);
        float value = a.start, velocity = 0;
        const float direction = a.target > a.start ? 1.0f : -1.0f;
        for (float t = 0; t < 10 * a.smoothTime + 10 * a.deltaTime; t += a.deltaTime) {
            const float next =
                Mathf::SmoothDamp(value, a.target, velocity, a.smoothTime, Mathf::kInfinity, a.deltaTime);
            ASSERT_GE((next - value) * direction, 0.0f) << "moved away at t=" << t;
            ASSERT_GE((a.target - next) * direction, 0.0f) << "passed the target at t=" << t;
            ASSERT_TRUE(std::isfinite(velocity));
            value = next;
        }
        EXPECT_NEAR(value, a.target, 1e-3f * std::abs(a.target - a.start));
    }
}

TEST(MathSmoothDampTest, FollowsTheCriticallyDampedCurve) {
    // Critically damped with omega = 2 / smoothTime: after one smoothTime, (1 + 2)e^-2 of the gap is left.
    float value = 0, velocity = 0;
    const float smoothTime = 0.5f, dt = 1.0f / 240;
    for (int i = 0; i < 120; ++i)
        value = Mathf::SmoothDamp(value, 1, velocity, smoothTime, Mathf::kInfinity, dt);
    EXPECT_NEAR(1 - value, 3 * std::exp(-2.0f), 0.005f);
}

TEST(MathSmoothDampTest, FloatRespectsMaxSpeed) {
    const float maxSpeed = 5, dt = 1.0f / 60;
    float value = 0, velocity = 0, speed = 0;
    for (int i = 0; i < 600; ++i) {
        const float next = Mathf::SmoothDamp(value, 100, velocity, 0.3f, maxSpeed, dt);
        speed = (next - value) / dt;
        ASSERT_LE(speed, maxSpeed * 1.001f) << "step " << i;
        ASSERT_LE(velocity, maxSpeed * 1.001f);
        value = next;
    }
    // A long chase runs just under the cap (the discrete step keeps it a few percent short).
    EXPECT_GT(speed, 0.95f * maxSpeed);
}

TEST(MathSmoothDampTest, VectorConvergesWithoutOvershootAndRespectsMaxSpeed) {
    const Vector3 target(3, -4, 12);  // 13 away from the origin
    const float dt = 1.0f / 60;
    for (float maxSpeed : {Mathf::kInfinity, 4.0f}) {
        SCOPED_TRACE(maxSpeed);
        Vector3 value(0), velocity(0);
        for (int i = 0; i < 1200; ++i) {
            const Vector3 next = Mathf::SmoothDamp(value, target, velocity, 0.4f, maxSpeed, dt);
            ASSERT_LE(glm::length(next - value) / dt, maxSpeed * 1.001f) << "step " << i;
            ASSERT_GE(glm::dot(target - next, target), 0.0f) << "passed the target at step " << i;
            // Stays on the straight line to the target.
            ASSERT_NEAR(glm::length(glm::cross(next, target)), 0.0f, 1e-3f);
            value = next;
        }
        EXPECT_NEAR(glm::length(target - value), 0.0f, 1e-3f);
    }
}

TEST(MathSmoothDampTest, ZeroStepOrNoDistanceIsAStandstill) {
    float velocity = 2;
    EXPECT_EQ(Mathf::SmoothDamp(1, 5, velocity, 0.3f, Mathf::kInfinity, 0), 1);
    EXPECT_EQ(velocity, 2);

    velocity = 0;
    EXPECT_EQ(Mathf::SmoothDamp(5, 5, velocity, 0.3f, Mathf::kInfinity, 0), 5);
    EXPECT_EQ(velocity, 0);  // not 0/0

    Vector3 velocity3(0);
    EXPECT_EQ(Mathf::SmoothDamp(Vector3(1), Vector3(1), velocity3, 0.3f, Mathf::kInfinity, 1.0f / 60),
              Vector3(1));
    EXPECT_EQ(velocity3, Vector3(0));
}

}  // namespace
}  // namespace engine
