/*
 * Checks AnimationCurve evaluation and key editing against values worked out by hand. A key lists
 * its time, value, incoming slope and outgoing slope. Between two keys the curve is a cubic
 * Hermite that uses the left key's outgoing slope and the right key's incoming one, so the other
 * two slopes of a segment have no effect on it.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

// One segment from (1, 2) leaving with slope 3 to (3, -1) arriving with slope -2.
const AnimationCurve kSegment({{1, 2, 0, 3}, {3, -1, -2, 0}});

// Forward difference over h. To measure the slope at the last key, callers start h before it,
// because past the end the curve is held flat.
float Slope(const AnimationCurve& curve, float time, float h) {
    return (curve.Evaluate(time + h) - curve.Evaluate(time)) / h;
}

TEST(CurveTest, HermiteMatchesHandComputedValues) {
    // h00·v0 + h10·dt·m0 + h01·v1 + h11·dt·m1 with dt = 2.
    struct Case {
        // With s = (time - 1) / 2, time 1.5 gives 1.6875 + 0.84375 - 0.15625 + 0.1875 = 2.5625,
        // and time 2 gives 1 + 0.75 - 0.5 + 0.5 = 1.75.
        float time, expected;
    } cases[] = {
        {1.0f, 2.0f},
        {1.5f, 0.84375f * 2 + 0.140625f * 2 * 3 + 0.15625f * -1 + -0.046875f * 2 * -2},  // s = 0.25
        {2.0f, 1.75f},                                                                   // s = 0.5
        {3.0f, -1.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(kSegment.Evaluate(c.time), c.expected, 1e-5f) << c.time;
}

TEST(CurveTest, TangentsAreSlopesPerUnitTime) {
    // Scaled by the segment length, the keys' tangents come out as the curve's slopes.
    EXPECT_NEAR(Slope(kSegment, 1.0f, 1e-3f), 3.0f, 0.02f);
    EXPECT_NEAR(Slope(kSegment, 3.0f - 1e-3f, 1e-3f), -2.0f, 0.02f);
}

// Outside the keys the nearest end value holds, whatever the slopes there. A NaN time reads as the
// first key, a curve without keys as 0, and a single key as a constant.
TEST(CurveTest, ClampsOutsideItsKeys) {
    struct Case {
        AnimationCurve curve;
        float time, expected;
    } cases[] = {
        {kSegment, -100.0f, 2.0f},
        {kSegment, 0.999f, 2.0f},
        {kSegment, 3.001f, -1.0f},
        {kSegment, 1e9f, -1.0f},
        {kSegment, std::numeric_limits<float>::quiet_NaN(), 2.0f},
        {AnimationCurve(), 0.5f, 0.0f},
        {AnimationCurve({{2, 7, 5, 5}}), -1.0f, 7.0f},
        {AnimationCurve({{2, 7, 5, 5}}), 2.0f, 7.0f},
        {AnimationCurve({{2, 7, 5, 5}}), 9.0f, 7.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.curve.Evaluate(c.time), c.expected) << c.time;
}

TEST(CurveTest, LinearIsAStraightLine) {
    const AnimationCurve line = AnimationCurve::Linear(1, 10, 5, 2);
    // The slope is (2 - 10) / (5 - 1) = -2. Steps of 0.125 are exact in binary, so the loop does
    // reach t = 5.
    for (float t = 1; t <= 5; t += 0.125f) EXPECT_NEAR(line.Evaluate(t), 10 - 2 * (t - 1), 1e-5f) << t;
    // Two keys cannot share a time, so an empty span leaves just one.
    EXPECT_EQ(AnimationCurve::Linear(1, 10, 1, 2).length(), 1);
}

TEST(CurveTest, EaseInOutAndConstant) {
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 2, 1);
    EXPECT_NEAR(ease.Evaluate(1), 0.5f, 1e-6f);
    EXPECT_NEAR(Slope(ease, 0, 1e-3f), 0, 0.01f);
    EXPECT_NEAR(Slope(ease, 2 - 1e-3f, 1e-3f), 0, 0.01f);
    float previous = 0;
    for (float t = 0.05f; t <= 2; t += 0.05f) {
        EXPECT_GT(ease.Evaluate(t), previous) << t;
        previous = ease.Evaluate(t);
    }

    const AnimationCurve flat = AnimationCurve::Constant(0, 1, 4);
    for (float t : {-1.0f, 0.0f, 0.3f, 1.0f, 2.0f}) EXPECT_EQ(flat.Evaluate(t), 4.0f);
}

TEST(CurveTest, KeysStaySortedAndEachSegmentIsItsOwn) {
    AnimationCurve curve;
    // AddKey returns the index where the key ends up: 0 in the empty curve, 0 again in front of
    // time 2, then 1 between the two.
    EXPECT_EQ(curve.AddKey({2, 20, 0, 0}), 0);
    EXPECT_EQ(curve.AddKey({0, 0, 0, 0}), 0);
    EXPECT_EQ(curve.AddKey({1, 10, 0, 0}), 1);
    EXPECT_EQ(curve.AddKey({1, 99, 0, 0}), -1);  // that time is taken; the curve is left as it was
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys()[0].time, 0);
    EXPECT_EQ(curve.keys()[1].value, 10);
    EXPECT_EQ(curve.keys()[2].time, 2);

    // Flat keys: each segment eases from its own start to its own end.
    EXPECT_NEAR(curve.Evaluate(0.5f), 5, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(1.5f), 15, 1e-5f);
    EXPECT_EQ(curve.Evaluate(1.0f), 10);

    const AnimationCurve unsorted({{3, 30, 0, 0}, {1, 10, 0, 0}, {2, 20, 0, 0}});
    EXPECT_EQ(unsorted.keys()[0].time, 1);
    EXPECT_EQ(unsorted.keys()[2].time, 3);

    curve.RemoveKey(1);
    EXPECT_NEAR(curve.Evaluate(1.0f), 10, 1e-5f);  // now halfway between 0 and 20
    EXPECT_EQ(curve.length(), 2);
}

TEST(CurveTest, InfiniteTangentHoldsTheValueUntilTheNextKey) {
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve steps({{0, 1, 0, inf}, {1, 5, inf, 0}, {2, 7, 0, 0}});
    // An infinite slope put through the cubic would give infinity or NaN, so the segment holds 1
    // and jumps to 5 exactly at the key.
    EXPECT_EQ(steps.Evaluate(0.99f), 1);
    EXPECT_EQ(steps.Evaluate(1.0f), 5);
    // Key 1 is infinite only on its incoming side, so the next segment is an ordinary ease, at 6
    // halfway.
    EXPECT_GT(steps.Evaluate(1.5f), 5);
}

}  // namespace
}  // namespace engine
