/*
 * Drives a whole bot through its turn loop, frame by frame, and checks the order and timing of its
 * joystick presses. BotScene builds the character, the aim and the game flow, and its PressLog
 * records each tap, move and release with both clocks and the arrow. The tests start the level or
 * raise a hit, step until a press or a random draw, then compare real-time gaps with the allowed
 * waits. The first random draw marks the moment a throw is decided, so those tests compare
 * generator states instead of looking inside the controller.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "game/ball/BallController.h"
#include "game/bot/BotFixture.h"

namespace {

using bot_test::BotScene;
using bot_test::Only;
using bot_test::Press;
using enum AIDirectionType;

constexpr float kStep = 0.02f;
/// How late a frame-stepped clock may see a moment: one real frame, and a hair.
constexpr double kFrame = kStep + 1e-4;

void ExpectWithin(double seconds, double low, double high, const std::string& what) {
    EXPECT_GE(seconds, low - kFrame) << what;
    EXPECT_LE(seconds, high + kFrame) << what;
}

TEST(BotLoop, FromLevelStartItThrowsOneAfterAnother) {
    BotScene s;
    std::vector<bool> threw;
    s.stick->MouseReleaseEvent.Subscribe(
        [&](glm::vec3) { threw.push_back(!s.rig.player->IsBallWithPlayer()); });
    const double start = s.Real();
    s.StartLevel();
    s.Run(10.0f);

    const std::string kinds = s.log.Kinds();
    ASSERT_GE(kinds.size(), 9u) << "at least three throws in ten seconds";
    // The log may stop in the middle of a throw, so this checks the repeating pattern and not a
    // length divisible by three.
    for (size_t i = 0; i < kinds.size(); ++i) ASSERT_EQ(kinds[i], "TMR"[i % 3]) << kinds;
    const std::vector<Press>& p = s.log.presses;
    ExpectWithin(p[0].realTime - start, 0.2, 0.5, "level start to the first tap");
    for (size_t i = 1; i < p.size(); ++i) {
        const double gap = p[i].realTime - p[i - 1].realTime;
        if (p[i].kind == Press::Tap)  // the end's pause, then the next throw's first wait
            ExpectWithin(gap, 0.25 + 0.2, 1.25 + 0.5, "release to the next tap " + std::to_string(i));
        else
            ExpectWithin(gap, 0.2, 0.5, "press " + std::to_string(i));
    }
    for (size_t i = 0; i < threw.size(); ++i) EXPECT_TRUE(threw[i]) << "release " << i << " threw nothing";
    for (const Press& release : s.log.Of(Press::Release))
        EXPECT_LE(glm::length(release.arrow), s.stick->_maxDistance + 1e-4f)
            << "an ordinary throw, not a basket one";
}

TEST(BotLoop, BasketThrowsGoThroughTheBasketRoutineAndChainIntoTheNextThrow) {
    // A force range of 1 to 1 takes the chance out of the arrow lengths, so both releases can be
    // compared with exact values.
    BotScene s({.aim = Only(Basket), .force = {1.0f, 1.0f}});
    s.StartLevel();
    // One basket throw taps twice, so the third tap belongs to the next throw. Stopping there
    // leaves exactly two releases, with that tap last in the log.
    ASSERT_TRUE(bot_test::RunUntil(
        s, [&] { return s.log.Of(Press::Tap).size() == 3; }, 12.0f));
    const std::vector<Press> releases = s.log.Of(Press::Release);
    ASSERT_EQ(releases.size(), 2u);
    EXPECT_NEAR(glm::length(releases[0].arrow), 1.2f * s.stick->_maxDistance, 1e-4f);
    EXPECT_NEAR(glm::length(releases[1].arrow), s.stick->_maxDistance, 1e-4f);
    // The closing pause of 0.5 to 1.5 s plus the next throw's first wait of 0.2 to 0.5 s gives 0.7
    // to 2.0 s.
    ExpectWithin(s.log.presses.back().realTime - releases[1].realTime, 0.5 + 0.2, 1.5 + 0.5,
                 "second release to the next throw's tap");
}

TEST(BotLoop, WhileTheGameIsNotStartedNothingIsDecidedOrScheduled) {
    BotScene s;  // on the level's menu
    // Copied after the scene is built, because its constructor reseeds the generator. Equality at
    // the end proves that not one number was drawn.
    const std::mt19937_64 before = engine::Random::Generator();
    const size_t idle = s.PlayingTweens();
    // Raised directly, without StartLevel, so the bot hears the event while the flow is still on
    // its menu.
    s.manager->LevelStartEvent.Raise(0);  // heard outside play
    s.controller->ThrowBall();
    EXPECT_EQ(s.PlayingTweens(), idle);
    s.Run(3.0f);
    EXPECT_EQ(s.log.Kinds(), "");
    EXPECT_TRUE(engine::Random::Generator() == before);
}

TEST(BotLoop, ADisabledBotIgnoresLevelStartYetStillRestartsAfterAHit) {
    BotScene s;
    s.controller->SetEnabled(false);
    s.StartLevel();
    s.Run(3.0f);
    EXPECT_EQ(s.log.Kinds(), "");
    const double hit = s.Real();
    // Raising the event alone runs the restart without a ball in flight. The tap is due after the
    // 2 s delay and a wait of 0.2 to 0.5 s.
    s.rig.player->OpponentBallHitEvent.Raise();
    ASSERT_TRUE(s.RunUntilPress(Press::Tap, 3.0f));
    ExpectWithin(s.Real() - hit, 2.0 + 0.2, 2.0 + 0.5, "hit to tap");
}

struct HitCase {
    const char* name;
    float timeScale;
};
void PrintTo(const HitCase& c, std::ostream* os) {
    *os << c.name;
}

class BotHit : public testing::TestWithParam<HitCase> {};

// A ball strikes the bot after it took its own ball and before it threw it.
TEST_P(BotHit, BetweenTapAndReleaseItDropsTheBallAndThrowsAgainTwoRealSecondsLater) {
    const float scale = GetParam().timeScale;
    BotScene s;
    // Negative until the event fires, which is what the wait below tests for.
    double hit = -1.0;
    s.rig.player->OpponentBallHitEvent.Subscribe([&] { hit = s.Real(); });
    s.StartLevel();
    ASSERT_TRUE(s.RunUntilPress(Press::Tap, 1.0f));
    s.scene().time().SetTimeScale(scale);
    s.ThrowBallAtTheBot();
    ASSERT_TRUE(bot_test::RunUntil(
        s, [&] { return hit >= 0.0; }, 0.3f / scale));
    EXPECT_EQ(s.log.Of(Press::Release).size(), 1u) << "the drop";
    EXPECT_FALSE(s.rig.player->IsBallWithPlayer()) << "the character dropped its ball";
    const std::string atHit = s.log.Kinds();
    // The move may or may not come before the ball strikes, depending on the drawn wait, so both
    // words are valid.
    ASSERT_TRUE(atHit == "TR" || atHit == "TMR") << atHit;

    // The bot decides on its next throw 2 s of real time after the hit, and taps after its wait.
    const double decided = bot_test::RunUntilNextDraw(s, 4.0f);
    // Low and high are equal because the delay is fixed. It runs on real time, so slow motion must
    // not stretch it.
    ExpectWithin(decided - hit, 2.0, 2.0, "hit to the next decision");
    EXPECT_EQ(s.log.Kinds(), atHit) << "no aimed throw after the hit";
    ASSERT_TRUE(s.RunUntilPress(Press::Tap, 3.0f / scale));
    // The wait before a tap runs on game time: at scale 0.2 it lasts 1.0 to 2.5 real seconds.
    ExpectWithin(s.Real() - decided, 0.2 / scale, 0.5 / scale, "decision to tap");
}

INSTANTIATE_TEST_SUITE_P(Speeds, BotHit,
                         testing::Values(HitCase{"FullSpeed", 1.0f}, HitCase{"SlowMotion", 0.2f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BotHit, TwoHitsASecondApartResumeTwoSecondsAfterTheSecond) {
    BotScene s;
    s.StartLevel();
    ASSERT_TRUE(s.RunUntilPress(Press::Tap, 1.0f));
    s.rig.player->OpponentBallHitEvent.Raise();
    s.Run(1.0f);
    const double second = s.Real();
    s.rig.player->OpponentBallHitEvent.Raise();
    const double decided = bot_test::RunUntilNextDraw(s, 4.0f);
    // Had the first hit's restart survived, the draw would come about 1 s after the second hit and
    // fall below the range.
    ExpectWithin(decided - second, 2.0, 2.0, "second hit to the next decision");
    EXPECT_EQ(s.log.Kinds(), "T");
}

struct ResetCase {
    const char* name;
    AIDirectionType aim;
    /// Brings the loop to the state the level load finds it in.
    void (*reach)(BotScene&);
};
void PrintTo(const ResetCase& c, std::ostream* os) {
    *os << c.name;
}

class BotReset : public testing::TestWithParam<ResetCase> {};

TEST_P(BotReset, ALevelLoadLeavesNothingScheduledUntilTheNextLevelStart) {
    BotScene s({.aim = Only(GetParam().aim), .force = {1.0f, 1.0f}});
    s.StartLevel();
    // A failed ASSERT inside reach returns from that function only; the test is marked failed but
    // its body goes on.
    GetParam().reach(s);
    const std::string before = s.log.Kinds();
    s.controller->Reset();
    // Five seconds outlast the 2 s restart delay, so a restart left pending would show up as a
    // draw.
    EXPECT_EQ(bot_test::RunUntilNextDraw(s, 5.0f), -1.0) << "no throw was decided on";
    EXPECT_EQ(s.log.Kinds(), before);

    const double start = s.Real();
    s.StartLevel();
    ASSERT_TRUE(s.RunUntilPress(Press::Tap, 1.0f));
    ExpectWithin(s.Real() - start, 0.2, 0.5, "the next level's first tap");
}

INSTANTIATE_TEST_SUITE_P(
    States, BotReset,
    testing::Values(ResetCase{"DuringAnOrdinaryThrow", Randrom,
                              [](BotScene& s) { ASSERT_TRUE(s.RunUntilPress(Press::Tap, 1.0f)); }},
                    ResetCase{"WhileTheBasketThrowWatchesTheBall", Basket,
                              [](BotScene& s) { ASSERT_TRUE(s.RunUntilPress(Press::Release, 2.0f)); }},
                    ResetCase{"WhileARestartIsPending", Randrom,
                              [](BotScene& s) {
                                  ASSERT_TRUE(s.RunUntilPress(Press::Tap, 1.0f));
                                  s.rig.player->OpponentBallHitEvent.Raise();
                                  // Leaves about 1.5 s of the 2 s restart delay, so the reset
                                  // arrives while it is still counting.
                                  s.Run(0.5f);
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
