/*
 * Checks Evaluate for the easing curves: first the ends and the clamping outside 0 to 1 for the
 * whole enum range, then single points inside each curve's run against known values.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(EaseTest, EveryCurveIsExactlyZeroAtTheStartAndOneAtTheEnd) {
    // Relies on the enumerators counting up from 0 without gaps and on InOutBounce being the last.
    // A curve added after it would not be covered.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const Ease ease = static_cast<Ease>(i);
        // Compared exactly, not nearly, so that a tween lands on its end value without a rounding
        // error.
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f) << "ease " << i;
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f) << "ease " << i;
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f) << "ease " << i << " clamps below";
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f) << "ease " << i << " clamps above";
    }
}

TEST(EaseTest, KnownMidpoints) {
    // InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and at 0.75 it mirrors that as 1 - 0.125 =
    // 0.875. The Back and Elastic curves leave the range 0 to 1 on the way, as 1.0876975 for
    // OutBack shows.
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 0.1339746f},
        {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        // The in-out curves are symmetric about the middle.
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InOutQuart, 0.5f, 0.5f},
        {Ease::InOutQuint, 0.5f, 0.5f},
        {Ease::InOutExpo, 0.5f, 0.5f},
        {Ease::InOutCirc, 0.5f, 0.5f},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InOutElastic, 0.5f, 0.5f},
        {Ease::InOutBounce, 0.5f, 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f)
            << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

}  // namespace
}  // namespace engine
