/*
 * Runs the angle smoothing from rest through whole approaches and checks that it turns the short
 * way, never back, and settles on the target. A separate test covers a step of zero time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/MathUtils.h"

namespace engine {
namespace {

struct AngleCase {
    const char* name;
    float start, target;
    float expectedTravel;  // signed degrees the short way round
};
void PrintTo(const AngleCase& c, std::ostream* os) {
    *os << c.name;
}

class SmoothDampAngleTest : public testing::TestWithParam<AngleCase> {};

TEST_P(SmoothDampAngleTest, TakesTheShortWayAndLandsOnTheTargetModulo360) {
    const AngleCase& c = GetParam();
    float angle = c.start, velocity = 0;
    float previous = angle;
    // 240 steps of 1/60 s make 4 s, twenty smoothing times, enough to settle within the tolerance
    // below.
    for (int i = 0; i < 240; ++i) {
        angle = Mathf::SmoothDampAngle(angle, c.target, velocity, 0.2f, Mathf::kInfinity, 1.0f / 60);
        // Multiplying by the sign of the expected travel makes a backward step negative in either
        // direction.
        ASSERT_GE((angle - previous) * (c.expectedTravel >= 0 ? 1.0f : -1.0f), 0.0f)
            << "turned back at " << i;
        previous = angle;
    }
    // The angle is not wrapped: from 350 to 10 it ends near 370, a travel of 20.
    EXPECT_NEAR(angle - c.start, c.expectedTravel, 1e-3f);
    EXPECT_NEAR(Mathf::DeltaAngle(angle, c.target), 0.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Angles, SmoothDampAngleTest,
                         testing::Values(AngleCase{"AcrossZeroUpward", 350, 10, 20},
                                         AngleCase{"AcrossZeroDownward", 10, 350, -20},
                                         AngleCase{"PlainTurn", 30, 120, 90},
                                         AngleCase{"TargetManyTurnsAway", 0, 725, 5},
                                         AngleCase{"NegativeTarget", 90, -90, 180}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SmoothDampAngleStepTest, AZeroStepStaysPut) {
    float velocity = 12.0f;
    EXPECT_EQ(Mathf::SmoothDampAngle(40.0f, 80.0f, velocity, 0.3f, Mathf::kInfinity, 0.0f), 40.0f);
    // Deriving a speed from a step of zero time would divide by zero, so the velocity must at
    // least stay finite.
    EXPECT_TRUE(std::isfinite(velocity));
}

}  // namespace
}  // namespace engine
