#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "game/ball/BallController.h"
#include "game/bot/BotFixture.h"
#include "game/bot/RandomThrowingController.h"
#include "game/player/TeleportVisualFeedback.h"

namespace {

using bot_test::BotScene;
using bot_test::Only;
using bot_test::Press;
using enum AIDirectionType;
using glm::vec3;

constexpr float kStep = 0.02f;
constexpr float kMinWait = 0.2f, kMaxWait = 0.5f;

/// One frame of game time at this scale, and a hair: how late a callback may be seen.
float Frame(float timeScale) {
    return kStep * timeScale + 1e-4f;
}

/// Expects `seconds` to lie in [low, high], give or take one frame.
void ExpectWithin(double seconds, double low, double high, float frame, const std::string& what) {
    EXPECT_GE(seconds, low - frame) << what;
    EXPECT_LE(seconds, high + frame) << what;
}

// ---- the ordinary throw -----------------------------------------------------------------------

TEST(RandomThrow, TapsAimsAndReleasesOnGameTimeThenEndsAfterAPause) {
    BotScene s;
    constexpr float kScale = 0.2f;  // slow motion: real-time waits would come five times too soon
    s.scene().time().SetTimeScale(kScale);
    RandomThrowingController throwing(*s.stick, *s.provider);
    const float length = s.stick->_maxDistance;
    std::vector<double> waits, pauses;
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        s.log.presses.clear();
        AIDirectionType kind;
        const vec3 aim = s.provider->GetProperThrowingDirectionFactor(kind);
        const double start = s.Game();
        double end = -1.0;
        throwing.Throw(aim, kind, [&] { end = s.Game(); });
        ASSERT_TRUE(bot_test::RunUntil(
            s, [&] { return end >= 0.0; }, 20.0f));
        ASSERT_EQ(s.log.Kinds(), "TMR");
        const Press& tap = s.log.presses[0];
        const Press& move = s.log.presses[1];
        const Press& release = s.log.presses[2];
        ExpectWithin(tap.gameTime - start, kMinWait, kMaxWait, Frame(kScale), "start to tap");
        ExpectWithin(move.gameTime - tap.gameTime, kMinWait, kMaxWait, Frame(kScale), "tap to aim");
        ExpectWithin(release.gameTime - move.gameTime, kMinWait, kMaxWait, Frame(kScale), "aim to release");
        ExpectWithin(end - release.gameTime, 0.25, 1.25, Frame(kScale), "release to end");
        waits.insert(waits.end(),
                     {tap.gameTime - start, move.gameTime - tap.gameTime, release.gameTime - move.gameTime});
        pauses.push_back(end - release.gameTime);

        EXPECT_LT(glm::distance(move.arrow, aim * length), 1e-5f) << "aimed with the vector it was given";
        // Released with a fresh draw of the same kind: another direction, a force from the range.
        EXPECT_GT(glm::distance(release.arrow, move.arrow), 1e-3f);
        EXPECT_GE(glm::length(release.arrow), 0.6f * length - 1e-5f);
        EXPECT_LE(glm::length(release.arrow), 1.0f * length + 1e-5f);
        EXPECT_FALSE(s.rig.player->IsBallWithPlayer()) << "the release threw";
    }
    auto spread = [](const std::vector<double>& v) {
        return *std::max_element(v.begin(), v.end()) - *std::min_element(v.begin(), v.end());
    };
    EXPECT_GT(spread(waits), 0.1) << "each wait is drawn";
    EXPECT_GT(spread(pauses), 0.1) << "so is the closing pause";
}

TEST(RandomThrow, StopAfterTheTapEndsTheThrowWithoutItsEnd) {
    BotScene s;
    RandomThrowingController throwing(*s.stick, *s.provider);
    bool ended = false;
    throwing.Throw({1, 0, 0}, Randrom, [&] { ended = true; });
    ASSERT_TRUE(s.RunUntilPress(Press::Tap, 1.0f));
    throwing.Stop();
    s.Run(3.0f);
    EXPECT_EQ(s.log.Kinds(), "T");
    EXPECT_FALSE(ended);
}

TEST(RandomThrow, ANewThrowReplacesTheOneUnderWay) {
    BotScene s;
    RandomThrowingController throwing(*s.stick, *s.provider);
    int firstEnds = 0, secondEnds = 0;
    throwing.Throw({1, 0, 0}, Randrom, [&] { ++firstEnds; });
    throwing.Throw({0, 1, 0}, Randrom, [&] { ++secondEnds; });
    s.Run(3.0f);
    EXPECT_EQ(s.log.Kinds(), "TMR");
    EXPECT_EQ(s.log.Of(Press::Move)[0].arrow, vec3(0, 1, 0) * s.stick->_maxDistance);
    EXPECT_EQ(firstEnds, 0);
    EXPECT_EQ(secondEnds, 1);
}

// ---- the basket throw ---------------------------------------------------------------------------

/// The bot aiming only at the basket, always at the same force: strong enough to climb past the
/// basket, soft enough that the ball tops its arc inside the arena (a ball that leaves it is put
/// back at its thrower's spot and never falls).
constexpr float kBasketForce = 0.6f;
BotScene BasketScene() {
    return BotScene({.aim = Only(Basket), .force = {kBasketForce, kBasketForce}});
}

TEST(BasketThrow, TheSecondAttemptComesOnceTheBallFallsAndThrowsFromWhereTheBallIs) {
    BotScene s = BasketScene();
    const float length = kBasketForce * s.stick->_maxDistance;
    int finished = 0;
    double finishTime = 0.0;
    s.basketThrow->Throw([&] {
        ++finished;
        finishTime = s.Game();
    });
    ASSERT_TRUE(s.RunUntilPress(Press::Release, 2.0f));
    const Press first = s.log.presses.back();
    EXPECT_NEAR(glm::length(first.arrow), 1.2f * length, 1e-4f) << "the first attempt is 1.2 times as strong";
    ASSERT_GT(s.rig.ball->Velocity().y, 0.0f) << "thrown upwards, at the basket";

    ASSERT_TRUE(bot_test::RunUntil(
        s, [&] { return s.rig.ball->Velocity().y < 0.0f; }, 4.0f));
    const double top = s.Game();
    EXPECT_EQ(s.log.Of(Press::Tap).size(), 1u) << "nothing before the ball falls";
    ASSERT_TRUE(s.RunUntilPress(Press::Tap, 2.0f));
    ExpectWithin(s.log.presses.back().gameTime - top, kMinWait, kMaxWait, Frame(1.0f),
                 "top of the arc to tap");

    ASSERT_TRUE(s.RunUntilPress(Press::Release, 2.0f));
    const Press second = s.log.presses.back();
    EXPECT_NEAR(glm::length(second.arrow), length, 1e-4f);
    // The tap brought the character to its ball in the air; it throws from there at the basket.
    const vec3 toBasket = s.basket->position() - s.character().position();
    EXPECT_LT(
        glm::degrees(std::acos(glm::dot(glm::normalize(s.rig.ball->Velocity()), glm::normalize(toBasket)))),
        35.0f);
    EXPECT_EQ(finished, 0);
    s.Run(2.0f);
    EXPECT_EQ(finished, 1);
    ExpectWithin(finishTime - second.gameTime, 0.5, 1.5, Frame(1.0f), "release to end");
    EXPECT_EQ(s.log.Kinds(), "TMRTMR");
}

TEST(BasketThrow, StopBetweenTheReleaseAndTheDescentPreventsTheSecondAttempt) {
    BotScene s = BasketScene();
    bool finished = false;
    s.basketThrow->Throw([&] { finished = true; });
    ASSERT_TRUE(s.RunUntilPress(Press::Release, 2.0f));
    ASSERT_GT(s.rig.ball->Velocity().y, 0.0f);
    s.basketThrow->Stop();
    s.Run(6.0f);  // the ball falls, and the watch's time bound passes too
    EXPECT_EQ(s.log.Kinds(), "TMR");
    EXPECT_FALSE(finished);
}

struct StallCase {
    const char* name;
    float timeScale;
    float timeout;
};
void PrintTo(const StallCase& c, std::ostream* os) {
    *os << c.name;
}

class BasketStall : public testing::TestWithParam<StallCase> {};

// The ball is out and lies still, out of reach: the tap teleports the character to it, and a
// release during the teleport throws nothing. Once the character holds it, the ball never falls.
TEST_P(BasketStall, WhenTheFirstReleaseThrowsNothingTheSecondAttemptComesAfterTheBound) {
    const StallCase& c = GetParam();
    BotScene s = BasketScene();
    s.Weightless();
    s.stick->Tap();
    s.stick->SetArrowDirectionFactor({-1, 0, 0});  // across the arena, toward the player's side
    s.stick->Release();
    s.Run(0.3f);
    s.rig.ball->StopMovement();
    s.rig.player->_body->SetVelocity(vec3(0.0f));
    ASSERT_GT(glm::distance(s.ball().position(), s.character().position()), 2.0f);
    s.log.presses.clear();

    s.basketThrow->_secondAttemptTimeout = c.timeout;
    s.scene().time().SetTimeScale(c.timeScale);
    s.rig.player->_teleportVisualFeedback->_delayBeforePlayerMove = 2.5f;
    bool finished = false;
    double finishTime = 0.0;
    s.basketThrow->Throw([&] {
        finished = true;
        finishTime = s.Game();
    });
    ASSERT_TRUE(s.RunUntilPress(Press::Release, 5.0f));
    const double firstRelease = s.Game();
    ASSERT_TRUE(s.rig.player->_teleportVisualFeedback->IsTeleporting())
        << "the release came during the teleport";
    ASSERT_EQ(s.rig.ball->Velocity(), vec3(0.0f)) << "and threw nothing";

    ASSERT_TRUE(s.RunUntilPress(Press::Tap, 2.0f * c.timeout / c.timeScale));
    ExpectWithin(s.Game() - firstRelease, c.timeout + kMinWait, c.timeout + kMaxWait, Frame(c.timeScale),
                 "first release to the second tap");
    ASSERT_TRUE(s.RunUntilPress(Press::Release, 2.0f / c.timeScale));
    EXPECT_FALSE(s.rig.player->IsBallWithPlayer()) << "the second attempt throws";
    EXPECT_GT(s.rig.ball->Velocity().y, 0.0f);
    const double secondRelease = s.Game();
    ASSERT_TRUE(bot_test::RunUntil(
        s, [&] { return finished; }, 2.0f / c.timeScale));
    ExpectWithin(finishTime - secondRelease, 0.5, 1.5, Frame(c.timeScale), "release to end");
}

INSTANTIATE_TEST_SUITE_P(Bounds, BasketStall,
                         testing::Values(StallCase{"ThreeSecondsAtFullSpeed", 1.0f, 3.0f},
                                         StallCase{"ThreeGameSecondsInSlowMotion", 0.5f, 3.0f},
                                         StallCase{"ALongerConfiguredBound", 1.0f, 4.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
