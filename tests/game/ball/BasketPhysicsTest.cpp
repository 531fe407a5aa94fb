#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/scene/BasketTuning.h"
#include "game/ball/BasketFixture.h"
#include "game/ball/BasketScaler.h"

namespace {

using basket_test::BasketScene;
using glm::vec3;

/// A ball flying through the rim's height at `speed`, `degrees` below the horizontal (negative: rising),
/// moving right, its centre crossing the rim's height `across` from the hoop's axis.
struct FlightCase {
    const char* name;
    float speed;
    float degrees;
    float across;
    int passes;
};
void PrintTo(const FlightCase& c, std::ostream* os) {
    *os << c.name;
}

/// Where the ball crossed the rim's height and what the basket made of it, under the game's real physics: the
/// world's gravity, the ball's extra pull, the fixed step. The ball starts two metres back along its line,
/// `phase` tenths of a step further, so that the steps fall differently around the trigger each time.
struct Flight {
    Flight(const FlightCase& c, int phase) {
        const float radians = glm::radians(c.degrees);
        const vec3 direction(std::cos(radians), -std::sin(radians), 0.0f);
        const float back = 2.0f + 0.1f * static_cast<float>(phase) * c.speed * BasketScene::kStep;
        BallController& ball = *s.player.ball;
        s.basket.controller->BallPassedEvent.Subscribe([&](BallController*) {
            heightAtPass = ball.transform().position().y - BasketScene::kRim.y;
            fallAtPass = -ball.Velocity().y;
        });
        BasketScene::Fly(ball, vec3(c.across, 0.0f, 0.0f) - back * direction, c.speed * direction);
        if (c.degrees < 0.0f) {
            s.Run(0.3f);  // well above the basket, long before it could fall back
            return;
        }
        for (int i = 0; i < 200 && ball.transform().position().y > BasketScene::kRim.y - 2.0f; ++i) s.Step();
    }

    BasketScene s;
    float heightAtPass = 0.0f;
    float fallAtPass = 0.0f;
};

class BasketFlight : public ::testing::TestWithParam<FlightCase> {};

TEST_P(BasketFlight, CountsEveryDropThroughTheOpeningAndNothingElse) {
    const FlightCase& c = GetParam();
    for (int phase = 0; phase < 10; ++phase) {
        SCOPED_TRACE("phase " + std::to_string(phase));
        Flight f(c, phase);
        ASSERT_EQ(f.s.passed.size(), static_cast<size_t>(c.passes));
        EXPECT_EQ(f.s.player.scoreManager->CollectedBalls(), c.passes);
        if (c.passes == 0) continue;
        // Told within a step of the ball dropping out under the trigger (its bottom less the ball's radius),
        // and never before it is clearly below the rim.
        EXPECT_LT(f.heightAtPass, -BasketController::kRimMargin);
        const float bottom = -0.5f * baskettuning::kTriggerHeight - throwtuning::kBallRadius;
        EXPECT_GT(f.heightAtPass, bottom - 2.0f * f.fallAtPass * BasketScene::kStep - 0.01f);
    }
}

const FlightCase kFlights[] = {
    {"StraightDownAtThirty", 30, 90, 0.0f, 1},
    {"StraightDownAtThirtyByTheEdge", 30, 90, baskettuning::kOpeningRadius - 0.02f, 1},
    {"SteepAtThirtyNearSide", 30, 70, -0.2f, 1},
    {"SteepAtThirtyThroughTheMiddle", 30, 70, 0.0f, 1},
    {"SteepAtThirtyFarSide", 30, 70, 0.2f, 1},
    {"SlantedAtThirtyNearSide", 30, 45, -0.2f, 1},
    {"SlantedAtThirtyThroughTheMiddle", 30, 45, 0.0f, 1},
    {"SlantedAtThirtyFarSide", 30, 45, 0.2f, 1},
    {"SlantedAtTwelveThroughTheMiddle", 12, 45, 0.0f, 1},
    {"StraightDownAtThreeThroughTheMiddle", 3, 90, 0.0f, 1},
    {"StraightUpAtThirty", 30, -90, 0.0f, 0},
    {"SteeplyUpAtThirty", 30, -70, 0.0f, 0},
    {"SlantedAtThirtyPastTheRim", 30, 45, baskettuning::kRimRadius + 0.4f, 0},
};

INSTANTIATE_TEST_SUITE_P(RealPhysics, BasketFlight, ::testing::ValuesIn(kFlights),
                         [](const ::testing::TestParamInfo<FlightCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(BasketFlight, ABallDroppedJustAboveTheRimScores) {
    BasketScene s;
    BasketScene::Fly(*s.player.ball, {0.0f, 0.45f, 0.0f}, vec3(0.0f));  // at rest, a hair above the trigger
    s.Run(1.0f);
    EXPECT_EQ(s.passed.size(), 1u);
}

TEST(BasketFlight, ATopScaledBasketCatchesWhatTheSmallOneMisses) {
    for (const float factor : {0.0f, 1.0f}) {
        SCOPED_TRACE(factor);
        BasketScene s;
        s.basket.scaler->SetScaleLerpFactor(factor);
        EXPECT_EQ(s.basket.root->transform().localScale(),
                  vec3(factor == 0.0f ? baskettuning::kSmallestScale : baskettuning::kLargestScale));
        // Past the small opening's reach (its half width plus the ball's radius), inside the large one's.
        const float across = baskettuning::kOpeningRadius + throwtuning::kBallRadius + 0.05f;
        BasketScene::Fly(*s.player.ball, {across, 2.0f, 0.0f}, {0.0f, -15.0f, 0.0f});
        s.Run(0.3f);
        EXPECT_EQ(s.passed.size(), factor == 0.0f ? 0u : 1u);
    }
}

}  // namespace
