/*
 * Checks which of the rim trigger's reports the basket's controller turns into a score. The tests
 * raise the enter and exit events by hand through BasketScene, so each one sets the exact height
 * and velocity the controller gets to see. An entry falling from high enough lists the ball; an
 * exit falling and low enough makes a listed ball score, which raises BallPassedEvent and so fills
 * passed. The list and the ball's own scored state last from one report to the next, so the order
 * of the calls is part of each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/ball/BasketFixture.h"
#include "game/common/Tags.h"

namespace {

using basket_test::BasketScene;
using glm::vec3;

/// A slow ball moving at `degrees` below the horizontal (negative: rising).
vec3 Heading(float degrees) {
    // The speed is 1 at any angle, so only the downward part varies: 0.17 at 10 degrees, 0.21 at
    // 12, and -1 at -90, which is a rise.
    const float radians = glm::radians(degrees);
    return {std::cos(radians), -std::sin(radians), 0.0f};
}

struct PassCase {
    const char* name;
    float from;  // where the ball came in from, relative to the rim
    vec3 in;
    float to;  // where it went out to
    vec3 out;
    int passes;
};
// GoogleTest finds this by the argument's type, so it has to stay in the namespace of PassCase;
// without it a failure would print the struct's raw bytes.
void PrintTo(const PassCase& c, std::ostream* os) {
    *os << c.name;
}

class BasketPass : public ::testing::TestWithParam<PassCase> {};

TEST_P(BasketPass, CountsOnlyADropFromClearlyAboveToClearlyBelow) {
    const PassCase& c = GetParam();
    BasketScene s;
    // ReportEnter shows the ball one step past c.from: falling at 1 from 0.21, it is seen at 0.21
    // - 0.02 = 0.19. That row must still count, so the entry is judged by the height the ball came
    // from, not by the pose reported.
    s.ReportEnter(*s.player.ball, c.from, c.in);
    s.ReportExit(*s.player.ball, c.to, c.out);
    EXPECT_EQ(s.passed.size(), static_cast<size_t>(c.passes));
    EXPECT_EQ(s.player.scoreManager->CollectedBalls(), c.passes);
}

// Each row that must not count breaks a single condition, so its name tells which check gave way.
// The rows at 0.19 and 0.21 and at 10 and 12 degrees close in on a limit from both sides.
const PassCase kPassCases[] = {
    {"FromHalfAMetreAboveToHalfAMetreBelow", 0.5f, Heading(90), -0.5f, Heading(90), 1},
    {"JustPastBothMargins", 0.21f, Heading(90), -0.21f, Heading(90), 1},
    {"ComingFromJustShortOfTheHighMargin", 0.19f, Heading(90), -0.5f, Heading(90), 0},
    {"LeavingJustShortOfTheLowMargin", 0.5f, Heading(90), -0.19f, Heading(90), 0},
    {"LeavingATenthBelowTheRim", 0.5f, Heading(90), -0.1f, Heading(90), 0},
    {"ComingInTenDegreesBelowLevel", 0.5f, Heading(10), -0.5f, Heading(90), 0},
    {"ComingInTwelveDegreesBelowLevel", 0.5f, Heading(12), -0.5f, Heading(90), 1},
    {"LeavingTenDegreesBelowLevel", 0.5f, Heading(90), -0.5f, Heading(10), 0},
    {"ComingInRising", 0.5f, Heading(-90), -0.5f, Heading(90), 0},
    {"LeavingRising", 0.5f, Heading(90), -0.5f, Heading(-90), 0},
};

INSTANTIATE_TEST_SUITE_P(Heights, BasketPass, ::testing::ValuesIn(kPassCases),
                         [](const ::testing::TestParamInfo<PassCase>& info) {
                             // GoogleTest takes only letters, digits and underscores here, and no
                             // name twice, so the name fields must keep to that.
                             return std::string(info.param.name);
                         });

TEST(Basket, PassScoresTheThrowerBeforeTheBasketTellsOfIt) {
    BasketScene s;
    bool scoredFirst = false;
    // The state is read inside the handler because after ReportExit returns both orders would look
    // the same.
    s.basket.controller->BallPassedEvent.Subscribe([&](BallController* ball) {
        scoredFirst = ball->IsPassedThroughBasket() && s.player.scoreManager->CollectedBalls() == 1;
    });
    s.ReportEnter(*s.player.ball, 0.5f);
    EXPECT_TRUE(s.passed.empty());
    s.ReportExit(*s.player.ball, -0.5f);
    ASSERT_EQ(s.passed, std::vector<BallController*>{s.player.ball});
    EXPECT_TRUE(scoredFirst);
    EXPECT_EQ(s.bot.scoreManager->CollectedBalls(), 0);
}

TEST(Basket, ABallThatLeftTooHighStaysListedUntilItDropsOutLow) {
    BasketScene s;
    s.ReportEnter(*s.player.ball, 0.5f);
    // 0.1 below the rim is inside the margin: the exit neither scores nor strikes the ball off the
    // list.
    s.ReportExit(*s.player.ball, -0.1f);
    EXPECT_TRUE(s.passed.empty());
    s.ReportExit(*s.player.ball, -0.5f);  // no new entry from above
    EXPECT_EQ(s.passed.size(), 1u);
    EXPECT_EQ(s.player.scoreManager->CollectedBalls(), 1);
}

TEST(Basket, ABallThatNeverCameInFromAboveNeverScores) {
    BasketScene s;
    // Entries are kept per ball, so the bot's entry must not vouch for the player's exit.
    s.ReportEnter(*s.bot.ball, 0.5f);
    s.ReportExit(*s.player.ball, -0.5f);
    EXPECT_TRUE(s.passed.empty());
}

TEST(Basket, TheFirstOfTwoBallsInsideClearsTheOther) {
    BasketScene s;
    s.ReportEnter(*s.player.ball, 0.5f);
    s.ReportEnter(*s.bot.ball, 0.6f);
    // The bot's ball came in last but leaves first. Its score empties the whole list, so the
    // player's exit finds no entry, though its heights are just as good.
    s.ReportExit(*s.bot.ball, -0.5f);
    s.ReportExit(*s.player.ball, -0.5f);
    ASSERT_EQ(s.passed, std::vector<BallController*>{s.bot.ball});
    EXPECT_EQ(s.bot.scoreManager->CollectedBalls(), 1);
    EXPECT_EQ(s.player.scoreManager->CollectedBalls(), 0);
}

TEST(Basket, AScoredBallScoresNoMoreThisFlightAndLeavesTheListAsItWas) {
    BasketScene s;
    BallController& ball = *s.player.ball;
    s.ReportEnter(ball, 0.5f);
    s.ReportExit(ball, -0.5f);
    s.ReportEnter(ball, 0.5f);  // bounced up and drops through again
    s.ReportExit(ball, -0.5f);
    EXPECT_EQ(s.passed.size(), 1u);
    EXPECT_EQ(s.player.scoreManager->CollectedBalls(), 1);
    // Its second entry is still listed: taken and thrown again, it scores on leaving.
    ball.TakeBall(s.player.player->transform());
    s.ReportExit(ball, -0.5f);
    EXPECT_EQ(s.passed.size(), 2u);
    EXPECT_EQ(s.player.scoreManager->CollectedBalls(), 2);
}

TEST(Basket, ResetForgetsEveryBallThatCameIn) {
    BasketScene s;
    s.ReportEnter(*s.player.ball, 0.5f);
    s.ReportEnter(*s.bot.ball, 0.5f);
    s.basket.controller->Reset();
    s.ReportExit(*s.player.ball, -0.5f);
    s.ReportExit(*s.bot.ball, -0.5f);
    EXPECT_TRUE(s.passed.empty());
}

TEST(Basket, OnlyCollidersTaggedAsBallsAreHeard) {
    struct Case {
        const char* tagIn;
        const char* tagOut;
    };
    // The tag is swapped between the two reports so that each handler is tried alone: first the
    // entry goes unheard and the exit finds nothing listed, then the entry is listed but the exit
    // goes unheard.
    for (const Case c : {Case{Tags::Untagged, Tags::Ball}, Case{Tags::Ball, Tags::Untagged}}) {
        SCOPED_TRACE(std::string(c.tagIn) + " in, " + c.tagOut + " out");
        BasketScene s;
        engine::GameObject& ball = s.player.ball->gameObject();
        ball.SetTag(c.tagIn);
        s.ReportEnter(*s.player.ball, 0.5f);
        ball.SetTag(c.tagOut);
        s.ReportExit(*s.player.ball, -0.5f);
        EXPECT_TRUE(s.passed.empty());
    }
}

}  // namespace
