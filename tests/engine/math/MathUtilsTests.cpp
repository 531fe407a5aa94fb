/*
 * Pins down the scalar, angle and vector helpers of Mathf, above all at their edges: empty ranges,
 * zero vectors, zero distances and values that wrap. The tests share no state, and several run a
 * table of cases whose inputs are printed on failure. Results that must land on a value are
 * compared exactly, while computed ones get a small tolerance.
 */
#include "engine/math/MathUtils.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Rotation.h"

namespace engine {
namespace {

TEST(MathUtilsTest, EpsilonIsTheSmallestPositiveFloat) {
    EXPECT_EQ(Mathf::kEpsilon, 1.401298e-45f);
    EXPECT_GT(Mathf::kEpsilon, 0.0f);
    // Half of the smallest float lies midway between it and zero and rounds to zero. This holds
    // only while the processor keeps denormal floats instead of flushing them.
    EXPECT_EQ(Mathf::kEpsilon / 2.0f, 0.0f);
}

// A descending range works as well: 7.5 in 10..0 gives (7.5 - 10) / (0 - 10) = 0.25. Values
// outside the range are clamped to 0 or 1.
TEST(MathUtilsTest, InverseLerp) {
    struct Case {
        float a, b, value, expected;
    } cases[] = {
        {0, 10, 5, 0.5f}, {10, 0, 5, 0.5f}, {10, 0, 7.5f, 0.25f}, {0, 10, -5, 0},
        {0, 10, 15, 1},   {3, 3, 3, 0},     {3, 3, 7, 0},  // an empty range reads as 0, never NaN
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Mathf::InverseLerp(c.a, c.b, c.value), c.expected)
            << c.a << ".." << c.b << " @ " << c.value;
}

TEST(MathUtilsTest, LerpClampsAndLerpUnclampedDoesNot) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 1.5f), 4);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, -1), 2);
    // Goes on past the end: 2 + (4 - 2) * 1.5 = 5.
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5);
    EXPECT_EQ(Mathf::Lerp(Vector3(0), Vector3(2, 4, 6), 2.0f), Vector3(2, 4, 6));
}

TEST(MathUtilsTest, MoveTowardsFloat) {
    struct Case {
        float current, target, maxDelta, expected;
    } cases[] = {
        {0, 10, 3, 3},         {10, 0, 3, 7}, {0, 10, 20, 10},
        {0, 10, 10, 10},       {5, 5, 1, 5},  {0, 10, -2, -2},  // a negative step moves away
        {-1, -4, 0.5f, -1.5f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Mathf::MoveTowards(c.current, c.target, c.maxDelta), c.expected)
            << c.current << " -> " << c.target << " by " << c.maxDelta;
}

TEST(MathUtilsTest, MoveTowardsVectorStepsAlongTheLineAndLandsExactly) {
    // The difference is (3, 4, 0), so the unit direction is (0.6, 0.8, 0) and a step of 2 adds 1.2
    // and 1.6.
    const Vector3 from(1, 1, 1), to(4, 5, 1);  // 5 apart
    const Vector3 step = Mathf::MoveTowards(from, to, 2.0f);
    EXPECT_NEAR(step.x, 1 + 2 * 0.6f, 1e-6f);
    EXPECT_NEAR(step.y, 1 + 2 * 0.8f, 1e-6f);
    EXPECT_EQ(step.z, 1.0f);
    // A step that reaches or passes the target returns the target itself, so callers can test for
    // arrival with ==.
    EXPECT_EQ(Mathf::MoveTowards(from, to, 5.0f), to);
    EXPECT_EQ(Mathf::MoveTowards(from, to, 7.0f), to);
    // No distance is left here, so dividing by it to get a direction would give NaN.
    EXPECT_EQ(Mathf::MoveTowards(to, to, 1.0f), to);
}

TEST(MathUtilsTest, RepeatPingPongDeltaAngle) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.5f, 2.5f), 0);
    // Negative input wraps upwards into the range, unlike std::fmod, which would give -1.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2);
    EXPECT_FLOAT_EQ(Mathf::Repeat(3.5f, 3), 0.5f);
    // The value runs up to 2 and back down with a period of 4: 3 is on the way down at 4 - 3 = 1,
    // 5 wraps to 1, and -1 wraps to 3 and so gives 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3, 2), 1);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5, 2), 1);
    EXPECT_FLOAT_EQ(Mathf::PingPong(-1, 2), 1);

    // Results lie above -180 and up to 180, so a half turn reads as +180 from either side. For 720
    // to 30 the difference of -690 gains two full turns and becomes 30.
    struct Case {
        float current, target, expected;
    } angles[] = {{10, 350, -20}, {350, 10, 20}, {0, 180, 180}, {0, 540, 180}, {0, -180, 180}, {720, 30, 30}};
    for (const Case& c : angles)
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.current, c.target), c.expected)
            << c.current << " -> " << c.target;
}

TEST(MathUtilsTest, Approximately) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    // The tolerance grows with the values: a gap of 0.5 at a million passes, while 0.00001 at 1
    // does not.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::kEpsilon));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    // Next to zero there is almost no tolerance, so even 1e-30 counts as different.
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(MathUtilsTest, ClampMagnitudeAndProjectOnPlane) {
    const Vector3 clamped = Mathf::ClampMagnitude({3, 4, 0}, 2.5f);
    EXPECT_NEAR(clamped.x, 1.5f, 1e-6f);
    EXPECT_NEAR(clamped.y, 2.0f, 1e-6f);
    EXPECT_EQ(Mathf::ClampMagnitude({3, 4, 0}, 6.0f), Vector3(3, 4, 0));

    // Takes away the part along the normal: dot 4 over squared length 4 is 1, and 1 * (0, 2, 0)
    // leaves (1, 0, 3).
    EXPECT_EQ(Mathf::ProjectOnPlane({1, 2, 3}, {0, 2, 0}),
              Vector3(1, 0, 3));  // the normal's length is ignored
    // A zero normal defines no plane, so the vector comes back unchanged instead of being divided
    // by zero.
    EXPECT_EQ(Mathf::ProjectOnPlane({1, 2, 3}, Vector3(0)), Vector3(1, 2, 3));
}

// A drag inside 1e-5 of nothing has no direction: zero, never NaN, and never a unit vector.
TEST(MathUtilsTest, NormalizedKeepsTheDirectionAndDropsOneTooShortToHaveIt) {
    EXPECT_EQ(Mathf::Normalized({0, 0, 0}), Vector3(0));
    EXPECT_EQ(Mathf::Normalized({1e-5f, 0, 0}), Vector3(0));
    const Vector3 tiny = Mathf::Normalized({0, -1.1e-5f, 0});
    EXPECT_NEAR(tiny.y, -1.0f, 1e-6f);
    const Vector3 unit = Mathf::Normalized({3, 0, -4});
    EXPECT_NEAR(unit.x, 0.6f, 1e-6f);
    EXPECT_NEAR(unit.z, -0.8f, 1e-6f);
}

TEST(MathUtilsTest, AngleAndSignedAngle) {
    const Vector3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    EXPECT_FLOAT_EQ(Mathf::Angle(x, y), 90);
    EXPECT_FLOAT_EQ(Mathf::Angle(x * 5.0f, -x), 180);
    EXPECT_FLOAT_EQ(Mathf::Angle(x, x * 1e-3f), 0);
    EXPECT_EQ(Mathf::Angle(Vector3(0), x), 0);
    // The squared length is around 1e-40, below the normal float range, so the angle reads 0 like
    // that of a zero vector.
    EXPECT_EQ(Mathf::Angle(Vector3(1e-20f), x), 0);

    // The sign follows the same rule as rotations: +Z turns toward +X about +Y.
    EXPECT_FLOAT_EQ(Mathf::SignedAngle(z, x, y), 90);
    EXPECT_FLOAT_EQ(Mathf::SignedAngle(x, z, y), -90);
    for (float degrees : {-170.0f, -45.0f, 10.0f, 135.0f}) {
        const Vector3 axis = glm::normalize(Vector3(0.2f, 1, -0.3f));
        // The start vector must be perpendicular to the axis. Otherwise the angle between it and
        // its rotated copy would be smaller than the rotation.
        const Vector3 from = glm::normalize(glm::cross(axis, x));
        EXPECT_NEAR(Mathf::SignedAngle(from, Rotation::AngleAxis(degrees, axis) * from, axis), degrees,
                    1e-3f);
    }
}

}  // namespace
}  // namespace engine
