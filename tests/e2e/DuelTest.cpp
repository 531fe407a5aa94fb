#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/scene/ThrowTuning.h"
#include "e2e/GameSceneFixture.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/ball/BallController.h"
#include "game/ball/BallFlight.h"
#include "game/bot/BotJoystickController.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerDemolishScoreManager.h"
#include "game/player/PlayerScoreManager.h"
#include "game/ui/UIController.h"

namespace {

using testing_support::GameSceneTest;

/// The duel on the real scene: baskets that score, the bot that throws.
class Duel : public GameSceneTest {
protected:
    /// Builds the scene at a level index and starts play.
    void PlayLevel(int index) {
        ASSERT_TRUE(store->SetInt("CurrentLevel", index));
        Build();
        refs = lastRefs;
        TapScreen();
        ASSERT_TRUE(GameManager::Instance()->IsGameStarted());
    }
    /// Lets a ball fly from a point at a velocity, as a throw does.
    void Launch(BallController& ball, const glm::vec3& from, const glm::vec3& velocity) {
        ball.transform().SetParent(nullptr, true);
        ball.Enable(true);
        ball.transform().SetPosition(from);
        ball.SetVelocity(velocity);
    }
    BallController& PlayerBall() { return *refs.player->_ballController; }
    glm::vec3 Rim() { return refs.basket->position(); }
    double RealTime() { return h.scene().time().unscaledTimeAsDouble(); }
};

TEST_F(Duel, ABallDroppedThroughTheRimScoresOnceOneRisingThroughScoresNothing) {
    PlayLevel(0);
    // Rising through the opening and away to the side, so it never comes back down through it.
    Launch(PlayerBall(), Rim() + glm::vec3(-0.05f, -1.5f, 0.0f), {2.5f, 9.0f, 0.0f});
    h.Run(1.5f);
    EXPECT_EQ(refs.playerBaskets->CollectedBalls(), 0);
    // Straight down through it.
    PlayerBall().TakeBall(refs.player->transform());
    Launch(PlayerBall(), Rim() + glm::vec3(0.0f, 1.5f, 0.0f), {0.0f, -4.0f, 0.0f});
    h.Run(1.0f);
    EXPECT_EQ(refs.playerBaskets->CollectedBalls(), 1);
    EXPECT_EQ(refs.botBaskets->CollectedBalls(), 0) << "the player's ball scores for the player";
}

// A lob worked out for the ball's flight, past the standing bricks, drops through the hoop in the real
// scene, from either side of the wall; the same lob a little too hard does not.
TEST_F(Duel, ALobWorkedOutForTheFlightDropsThroughTheHoop) {
    PlayLevel(0);
    const BallFlight flight = throwtuning::ThrownBallFlight();
    auto& physics = h.scene().System<engine::PhysicsWorld>();
    int scored = 0;
    for (const float x : {-4.5f, 4.5f}) {
        for (const float overdone : {1.0f, 1.06f}) {
            SCOPED_TRACE(testing::Message() << "from x " << x << ", speed times " << overdone);
            const glm::vec3 from(x, throwtuning::kStandHeight, 0.0f);
            const std::optional<glm::vec2> lob =
                flight.DropThrough(glm::vec2(Rim() - from), glm::radians(60.0f), glm::radians(30.0f), 17.5f,
                                   BallFlight::PastStandingBricks(physics, from, throwtuning::kBallRadius));
            ASSERT_TRUE(lob);
            PlayerBall().TakeBall(refs.player->transform());  // a new flight
            Launch(PlayerBall(), from, glm::vec3(*lob * overdone, 0.0f));
            h.Run(3.0f);
            const int now = refs.playerBaskets->CollectedBalls();
            EXPECT_EQ(now - scored, overdone == 1.0f ? 1 : 0);
            scored = now;
            if (GameManager::Instance()->Phase() != GamePhase::Play) return;  // the race is won
        }
    }
}

TEST_F(Duel, TheRacesPassesWinTheLevelForTheirThrower) {
    PlayLevel(0);
    std::vector<int> completed;
    GameManager::Instance()->LevelCompletedEvent.Subscribe([&](int index) { completed.push_back(index); });
    const int passes = throwtuning::kBallsCountForWin;
    ASSERT_GE(passes, 2) << "a single pass would not show the count";
    for (int pass = 1; pass <= passes; ++pass) {
        SCOPED_TRACE(pass);
        PlayerBall().TakeBall(refs.player->transform());  // a new flight
        Launch(PlayerBall(), Rim() + glm::vec3(0.0f, 1.0f, 0.0f), {0.0f, -3.0f, 0.0f});
        h.Run(0.8f);
        EXPECT_EQ(refs.playerBaskets->CollectedBalls(), pass);
        EXPECT_EQ(completed.size(), pass == passes ? 1u : 0u);
    }
    EXPECT_EQ(completed, std::vector<int>{0});
    EXPECT_EQ(GameManager::Instance()->Phase(), GamePhase::Won);
}

// Every level that has the bot sees it throw and knock bricks loose, with nobody else playing.
TEST_F(Duel, TheBotThrowsAndKnocksBricksLooseInEveryLevelThatHasIt) {
    PlayLevel(0);
    int checked = 0;
    for (int index = 0; index < static_cast<int>(Manifest().levels.size()); ++index) {
        if (!Manifest().levels[static_cast<size_t>(index)].bot) continue;
        SCOPED_TRACE(Manifest().levels[static_cast<size_t>(index)].name);
        LevelManager::Instance()->SetCurrentLevelIndex(index);
        UIController::Instance()->OnLevelRestartBtnClick();  // the level loads behind the menu
        TapScreen();
        ASSERT_TRUE(GameManager::Instance()->IsGameStarted());
        int throws = 0;
        const auto subscription = refs.botJoystick->MouseReleaseEvent.Subscribe([&](glm::vec3) { ++throws; });
        for (int frame = 0; frame < 60 * 60 && refs.botBricks->GetDemolishedBrickCount() == 0; ++frame)
            h.Step();
        refs.botJoystick->MouseReleaseEvent.Unsubscribe(subscription);
        EXPECT_GT(throws, 0);
        EXPECT_GT(refs.botBricks->GetDemolishedBrickCount(), 0) << "within a minute";
        ++checked;
    }
    EXPECT_EQ(checked, 20) << "the shipped levels with a bot";
}

// A ball striking the bot stops its throws for two seconds of real time, slow motion or not.
TEST_F(Duel, TheBotPausesTwoRealSecondsAfterBeingHit) {
    PlayLevel(2);
    h.Run(0.4f);  // the bot's first throw is under way; it still stands on its spot
    h.scene().time().SetTimeScale(0.2f);
    std::vector<double> taps;
    refs.botJoystick->MouseTapEvent.Subscribe([&](glm::vec3) { taps.push_back(RealTime()); });
    std::optional<double> hitAt;
    refs.bot->OpponentBallHitEvent.Subscribe([&] {
        if (!hitAt) hitAt = RealTime();
    });
    const glm::vec3 bot = refs.bot->transform().position();
    Launch(PlayerBall(), bot + glm::vec3(-1.2f, 0.1f, 0.0f), {12.0f, 0.0f, 0.0f});
    for (int frame = 0; frame < 120 && !hitAt; ++frame) h.Step();
    ASSERT_TRUE(hitAt) << "the ball reached the bot";
    taps.clear();
    h.Run(2.0f - 0.05f);
    EXPECT_TRUE(taps.empty()) << "no throw starts within two real seconds of the hit";
    // Then the loop resumes: its first wait is 0.2 to 0.5 s of game time, 1 to 2.5 s of real time here.
    h.Run(2.7f);
    ASSERT_FALSE(taps.empty());
    EXPECT_GE(taps.front() - *hitAt, 2.0 + 1.0 - 0.05);
    EXPECT_LE(taps.front() - *hitAt, 2.0 + 2.5 + 0.05);
}

TEST_F(Duel, ALevelLoadDuringABotThrowLeavesNoThrowInFlight) {
    PlayLevel(2);
    bool tapped = false;
    refs.botJoystick->MouseTapEvent.Subscribe([&](glm::vec3) { tapped = true; });
    for (int frame = 0; frame < 600 && !tapped; ++frame) h.Step();
    ASSERT_TRUE(tapped) << "the bot started a throw";
    int releases = 0;
    refs.botJoystick->MouseReleaseEvent.Subscribe([&](glm::vec3) { ++releases; });
    UIController::Instance()->OnLevelRestartBtnClick();
    h.Run(5.0f);  // behind the menu: nothing of the old throw may follow
    EXPECT_EQ(releases, 0);
    EXPECT_TRUE(refs.bot->IsBallWithPlayer());
    EXPECT_FALSE(refs.bot->_ballController->gameObject().activeSelf()) << "the bot's ball never left";
    // The next level start begins the loop afresh.
    TapScreen();
    h.Run(3.0f);
    EXPECT_GT(releases, 0);
}

}  // namespace
