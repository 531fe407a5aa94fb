#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/autoplay/Autopilot.h"
#include "app/scene/CameraTuning.h"
#include "app/scene/ThrowTuning.h"
#include "e2e/GameSceneFixture.h"
#include "engine/physics/Rigidbody.h"
#include "game/ball/BallController.h"
#include "game/ball/BallTrail.h"
#include "game/bot/BotController.h"
#include "game/bot/BotJoystickController.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/input/MouseInputController.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerDemolishScoreManager.h"
#include "game/ui/LevelProgressController.h"

namespace {

using testing_support::GameSceneTest;

class Throw : public GameSceneTest {
protected:
    void SetUp() override {
        Build();
        refs = lastRefs;
    }
    glm::vec2 Screen(const glm::vec3& world) {
        return glm::vec2(engine::Camera::Main(h.scene())->WorldToScreenPoint(world));
    }
    /// Press on the player, drag by `drag` (joystick units) over a few frames, let go.
    void Drag(const glm::vec3& drag) {
        const glm::vec2 from = Screen(refs.player->transform().position());
        const glm::vec2 to = from + glm::vec2(drag) * refs.pointer->PixelsPerUnit();
        h.PointerDown(from);
        h.Step(20);
        for (int i = 1; i <= 5; ++i) {
            h.PointerMove(glm::mix(from, to, i / 5.0f));
            h.Step();
        }
        h.PointerUp(to);
        h.Step();
    }
    float Progress() { return h.scene().FindObjectOfType<LevelProgressController>()->GetProgress(); }
};

TEST_F(Throw, AFullDragAtTheWallKnocksBricksLooseAndTheBarRises) {
    TapScreen();  // the menu goes; play starts
    ASSERT_TRUE(GameManager::Instance()->IsGameStarted());
    EXPECT_EQ(refs.playerBricks->GetDemolishedBrickCount(), 0);
    // Up and to the right from the player's spot toward the heart, at full length.
    Drag(glm::normalize(glm::vec3(0.62f, 0.78f, 0.0f)) * throwtuning::kJoystickLength);
    h.Run(2.0f);
    EXPECT_GT(refs.playerBricks->GetDemolishedBrickCount(), 3);
    EXPECT_GT(Progress(), 0.0f);
}

// Wherever the ball lies, its thrower lands where the camera frames it: clear of the side walls,
// and no higher than its arrival's flash still fits in view.
TEST_F(Throw, ATeleportLandsClearOfTheSideWallsAndNoHigherThanTheCameraFrames) {
    TapScreen();
    Drag(glm::normalize(glm::vec3(0.62f, 0.78f, 0.0f)) * throwtuning::kJoystickLength);
    h.Run(1.0f);
    BallController& ball = *refs.player->_ballController;
    const glm::vec3 spots[] = {
        {5.5f, 0.3f, 0.0f}, {-5.5f, 0.3f, 0.0f}, {0.0f, 40.0f, 0.0f}, {-5.5f, 40.0f, 0.0f}};
    for (const glm::vec3& spot : spots) {
        SCOPED_TRACE(testing::Message() << "ball at " << spot.x << ", " << spot.y);
        ASSERT_FALSE(refs.player->IsBallWithPlayer());
        ball.Body()->transform().SetPosition(spot);
        ball.Body()->SetVelocity(glm::vec3(0.0f));
        TapScreen();
        h.Run(0.25f);  // the arrival comes 0.2 s after the tap, on real time
        ASSERT_TRUE(refs.player->IsBallWithPlayer());
        const glm::vec3 landed = refs.player->transform().position();
        EXPECT_LE(std::abs(landed.x), cameratuning::kLandingHalfWidth + 0.05f);
        EXPECT_LE(landed.y, cameratuning::kLandingTop + 0.05f);
        Drag({0.0f, throwtuning::kJoystickLength, 0.0f});  // free the ball again
        h.Run(0.5f);
    }
}

/// Where each side's ball lies when the teleports begin; a side whose ball is null does not tap.
struct LandingCase {
    const char* name;
    std::optional<glm::vec3> playerBall;
    std::optional<glm::vec3> botBall;
};

class Landing : public Throw, public testing::WithParamInterface<LandingCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(store->SetInt("CurrentLevel", 2));  // the first level the bot plays
        Throw::SetUp();
    }
};

// Two throwers never stand inside each other: a teleport to a ball at the other's feet, or to the
// spot the other lands on in the same moment, lands beside it, still by its own ball.
TEST_P(Landing, ATeleportLandsBesideTheOtherThrowerNeverInsideIt) {
    TapScreen();
    h.scene().FindObjectOfType<BotController>()->Reset();  // the test drives the bot
    Drag({0.0f, throwtuning::kJoystickLength, 0.0f});
    refs.botJoystick->Tap();
    refs.botJoystick->SetArrowDirectionFactor({0.0f, 1.0f, 0.0f});
    refs.botJoystick->Release();
    h.Run(1.0f);
    ASSERT_FALSE(refs.player->IsBallWithPlayer());
    ASSERT_FALSE(refs.bot->IsBallWithPlayer());
    const float botFeet = refs.bot->transform().position().x;
    const float playerFeet = refs.player->transform().position().x;
    auto lay = [&](PlayerController& side, const std::optional<glm::vec3>& spot, float feet) {
        engine::Rigidbody& ball = *side._ballController->Body();
        // Beside the other's feet when the case says so; out of everyone's way when it does not tap.
        ball.transform().SetPosition(spot ? *spot + glm::vec3(feet, 0.0f, 0.0f)
                                          : glm::vec3(0.0f, 0.2f, 0.0f));
        ball.SetVelocity(glm::vec3(0.0f));
    };
    const LandingCase& c = GetParam();
    lay(*refs.player, c.playerBall, c.botBall ? 0.0f : botFeet);
    lay(*refs.bot, c.botBall, c.playerBall ? 0.0f : playerFeet);
    const glm::vec3 playerBall = refs.player->_ballController->transform().position();
    const glm::vec3 botBall = refs.bot->_ballController->transform().position();
    if (c.botBall) refs.botJoystick->Tap();
    if (c.playerBall) TapScreen();
    h.Run(0.3f);  // the arrivals come 0.2 s after the taps, on real time

    const glm::vec3 player = refs.player->transform().position();
    const glm::vec3 bot = refs.bot->transform().position();
    EXPECT_TRUE(std::abs(player.x - bot.x) >= throwtuning::kBodyClearance.x - 0.01f ||
                std::abs(player.y - bot.y) >= throwtuning::kBodyClearance.y - 0.01f)
        << "player at " << player.x << ", " << player.y << "; bot at " << bot.x << ", " << bot.y;
    if (c.playerBall) {
        EXPECT_TRUE(refs.player->IsBallWithPlayer());
        EXPECT_LE(std::abs(player.x - playerBall.x), 2.0f * throwtuning::kBodyClearance.x)
            << "by its own ball, at most on the other's far side";
    }
    if (c.botBall) {
        EXPECT_TRUE(refs.bot->IsBallWithPlayer());
        EXPECT_LE(std::abs(bot.x - botBall.x), 2.0f * throwtuning::kBodyClearance.x)
            << "by its own ball, at most on the other's far side";
    }
}

// Balls lie on the ground (0.2 m up); a spot given with the other side's ball null is measured from
// the other's feet. Side by side, the balls lie 0.9 m apart: near enough for the two landings to
// overlap, far enough that neither ball lies inside the other thrower (it would strike it). The bot
// taps a frame before the player: at the wall it lands first, and the
// player, with no room on the wall's side, lands on the bot's far side.
INSTANTIATE_TEST_SUITE_P(
    Cases, Landing,
    testing::Values(LandingCase{"PlayersBallAtTheBotsFeet", glm::vec3(0.75f, 0.2f, 0.0f), std::nullopt},
                    LandingCase{"PlayersBallUnderTheBot", glm::vec3(0.0f, 0.2f, 0.0f), std::nullopt},
                    LandingCase{"BotsBallAtThePlayersFeet", std::nullopt, glm::vec3(-0.75f, 0.2f, 0.0f)},
                    LandingCase{"BothBallsSideBySide", glm::vec3(2.0f, 0.2f, 0.0f),
                                glm::vec3(2.9f, 0.2f, 0.0f)},
                    LandingCase{"BothBallsSideBySideAtTheRightWall", glm::vec3(5.35f, 0.2f, 0.0f),
                                glm::vec3(4.45f, 0.2f, 0.0f)}),
    [](const testing::TestParamInfo<LandingCase>& info) { return std::string(info.param.name); });

// The thrown ball shows from the frame of its release, where the hand held it, outside the figure
// that its body starts in; a few frames on it is drawn on its body again.
TEST_F(Throw, TheThrownBallIsDrawnFromTheReleaseFrameAtTheHand) {
    TapScreen();
    const glm::vec2 from = Screen(refs.player->transform().position());
    const glm::vec2 to =
        from + glm::vec2(0.6f, 0.8f) * throwtuning::kJoystickLength * refs.pointer->PixelsPerUnit();
    h.PointerDown(from);
    h.Step(10);
    h.PointerMove(to);
    h.Step(5);
    BallController& ball = *refs.player->_ballController;
    ASSERT_FALSE(ball.gameObject().activeSelf()) << "held: drawn in the hand only";
    const glm::vec3 hand = refs.player->transform()
                               .Find("Figure")
                               ->Find("Ball Spot")
                               ->Find("Grip")
                               ->Find("Held Ball")
                               ->position();
    h.PointerUp(to);
    h.Step();
    ASSERT_TRUE(ball.gameObject().activeSelf()) << "the release frame";
    const engine::Transform& view = *ball.transform().Find("View");
    EXPECT_LT(glm::distance(view.position(), hand), 0.15f) << "where the hand held it";
    EXPECT_GT(glm::distance(view.position(), refs.player->transform().position()), throwtuning::kBodyRadius)
        << "outside the figure";
    h.Run(0.5f);
    EXPECT_EQ(view.localPosition(), glm::vec3(0.0f)) << "on its body again";
}

// A fast ball trails ghosts of where it just was, the older the smaller; a slow one none.
TEST_F(Throw, AFastBallTrailsGhostsAndASlowOneNone) {
    TapScreen();
    const BallTrail& trail = *refs.player->_ballController->gameObject().GetComponent<BallTrail>();
    ASSERT_FALSE(trail._ghosts.empty());
    auto shown = [&] {
        int n = 0;
        for (const auto& ghost : trail._ghosts) n += ghost->activeSelf() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(shown(), 0) << "held";
    Drag({0.0f, throwtuning::kJoystickLength, 0.0f});  // straight up, hard
    h.Step(static_cast<int>(trail._ghosts.size()) + 1);
    ASSERT_GT(glm::length(refs.player->_ballController->Body()->velocity()), trail._minSpeed);
    EXPECT_EQ(shown(), static_cast<int>(trail._ghosts.size()));
    const glm::vec3 ball = refs.player->_ballController->transform().position();
    const engine::Transform& newest = trail._ghosts.front()->transform();
    const engine::Transform& oldest = trail._ghosts.back()->transform();
    EXPECT_LT(newest.position().y, ball.y) << "behind the rising ball";
    EXPECT_LT(oldest.position().y, newest.position().y);
    EXPECT_LT(oldest.localScale().x, newest.localScale().x);
    h.Run(4.0f);  // up, down and at rest
    EXPECT_EQ(shown(), 0);
}

TEST_F(Throw, ADragInsideTheDeadZoneThrowsNothing) {
    TapScreen();
    Drag({0.05f, 0.05f, 0.0f});
    h.Run(2.0f);
    EXPECT_TRUE(refs.player->IsBallWithPlayer());
    EXPECT_EQ(refs.playerBricks->GetDemolishedBrickCount(), 0);
}

TEST_F(Throw, ACasualPlayerWinsTheFirstLevelAndTheNextIsStored) {
    Autopilot pilot(h.scene(), refs);
    h.scene().SetInputSource(&pilot);
    // The first level takes the casual autopilot a minute at the median, two at the 90th percentile.
    for (int frame = 0; frame < 60 * 240 && GameManager::Instance()->Phase() != GamePhase::Won; ++frame)
        h.Step();
    EXPECT_EQ(GameManager::Instance()->Phase(), GamePhase::Won) << "level 1 is won inside four minutes";
    EXPECT_EQ(store->GetInt("CurrentLevel", -1), 1);
    EXPECT_EQ(LevelManager::Instance()->CurrentLevelIndex(), 0)
        << "the index moves on only with the next level";
}

}  // namespace
