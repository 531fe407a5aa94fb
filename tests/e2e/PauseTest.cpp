#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "app/autoplay/Autopilot.h"
#include "app/scene/GameState.h"
#include "app/scene/Tuning.h"
#include "e2e/GameSceneFixture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiToggle.h"
#include "game/ball/BallController.h"
#include "game/flow/GameManager.h"
#include "game/player/PlayerController.h"
#include "game/ui/PausePanel.h"
#include "game/ui/UIController.h"

namespace {

using testing_support::GameSceneTest;

class Pause : public GameSceneTest {
protected:
    void SetUp() override {
        Build();
        refs = lastRefs;
        panel = h.scene().FindObjectOfType<PausePanel>(true);
        ASSERT_NE(panel, nullptr);
    }
    void Press(engine::GameObject& button) {
        h.scene().System<engine::UiSystem>().Refresh();  // laid out as it shows now
        const glm::vec2 at = button.GetComponent<engine::RectTransform>()->screenRect().center;
        Tap(at);
    }
    PausePanel* panel = nullptr;
};

// A seeded autopilot game paused mid-play for two seconds of frames ends exactly as one never paused.
TEST(PauseReplay, APausedAndResumedGameEndsAsOneNeverPaused) {
    auto play = [](bool pause) {
        testing_support::TempStore store;
        testing_support::SceneHarness h{1.0f / 60.0f};
        engine::Random::Seed(42);
        static const LevelManifest manifest =
            LevelManifest::Load(WALLOP_SOURCE_DIR "/assets/levels/levels.json");
        const GameSceneRefs refs = BuildGameScene(h.scene(), manifest);
        Autopilot pilot(h.scene(), refs, 42);
        h.scene().SetInputSource(&pilot);
        PausePanel& panel = *h.scene().FindObjectOfType<PausePanel>(true);
        for (int frame = 0; frame < 60 * 25; ++frame) {
            h.Step();
            if (pause && frame == 60 * 9) {
                EXPECT_TRUE(GameManager::Instance()->IsGameStarted());
                panel.Pause();
                const std::string before = DescribeGameState(h.scene());
                h.Step(120);
                EXPECT_EQ(DescribeGameState(h.scene()), before) << "nothing moves while paused";
                panel.Resume();
            }
        }
        return DescribeGameState(h.scene());
    };
    const std::string straight = play(false);
    EXPECT_EQ(play(true), straight);
    // The counters are the current level's: a first level already won counts as played too.
    const nlohmann::json state = nlohmann::json::parse(straight);
    EXPECT_TRUE(state["bricksPlayer"].get<int>() > 0 || state["level"].get<int>() > 0)
        << "a game was played: " << straight;
}

// Paused, no clock moves, no body falls and the bot throws nothing; Escape closes the panel again.
TEST_F(Pause, EscapeInPlayStopsTimePhysicsAndTheBotUntilEscapeAgain) {
    TapScreen();
    ASSERT_TRUE(GameManager::Instance()->IsGameStarted());
    h.Run(1.0f);
    h.PressKey(engine::Key::Escape);
    h.Step();
    ASSERT_TRUE(panel->IsPaused());
    EXPECT_TRUE(panel->_panel->activeSelf());
    const double gameTime = h.scene().time().timeAsDouble(),
                 realTime = h.scene().time().unscaledTimeAsDouble();
    const int frames = h.scene().time().frameCount();
    const glm::vec3 ball = refs.bot->_ballController->transform().position();
    const glm::vec3 bot = refs.bot->transform().position();
    h.Step(180);
    EXPECT_EQ(h.scene().time().timeAsDouble(), gameTime);
    EXPECT_EQ(h.scene().time().unscaledTimeAsDouble(), realTime);
    EXPECT_EQ(h.scene().time().frameCount(), frames);
    EXPECT_EQ(refs.bot->_ballController->transform().position(), ball);
    EXPECT_EQ(refs.bot->transform().position(), bot);

    h.PressKey(engine::Key::Escape);
    h.Step();
    EXPECT_FALSE(panel->IsPaused());
    EXPECT_FALSE(panel->_panel->activeSelf());
    h.Step(2);
    EXPECT_GT(h.scene().time().timeAsDouble(), gameTime);
}

TEST_F(Pause, LosingFocusPausesPlayOnlyAndEscapeOnTheMenuDoesNothing) {
    h.PressKey(engine::Key::Escape);
    h.Step();
    h.LoseFocus();
    h.Step();
    EXPECT_FALSE(panel->IsPaused()) << "the menu waits anyway";
    EXPECT_FALSE(panel->_pauseButton->activeSelf()) << "no pause button on the menu";

    TapScreen();
    h.Step();
    EXPECT_TRUE(panel->_pauseButton->activeSelf());
    h.LoseFocus();
    h.Step();
    EXPECT_TRUE(panel->IsPaused());
    h.LoseFocus();
    h.Step(3);
    EXPECT_TRUE(panel->IsPaused()) << "only the player's choice resumes";
}

// The pause button opens the panel; its buttons resume, switch haptics and restart the level.
TEST_F(Pause, ThePanelsButtonsResumeSwitchHapticsAndRestart) {
    TapScreen();
    h.Step();
    Press(*panel->_pauseButton);
    h.Step();
    ASSERT_TRUE(panel->IsPaused());
    EXPECT_FALSE(panel->_pauseButton->activeSelf());

    engine::UiToggle& hud = *UIController::Instance()->_hapticBtn;
    ASSERT_TRUE(hud.isOn());
    EXPECT_TRUE(panel->_switches[0].on->activeSelf());
    Press(*h.scene().Find("Haptics Switch"));
    EXPECT_FALSE(hud.isOn());
    EXPECT_EQ(store->GetInt("IsVibrationOn", -1), 0);
    EXPECT_FALSE(panel->_switches[0].on->activeSelf());
    EXPECT_TRUE(panel->_switches[0].off->activeSelf());
    EXPECT_TRUE(panel->IsPaused()) << "switching stays paused";

    Press(*h.scene().Find("Resume"));
    EXPECT_FALSE(panel->IsPaused());
    EXPECT_TRUE(GameManager::Instance()->IsGameStarted());

    Press(*panel->_pauseButton);
    h.Step();
    ASSERT_TRUE(panel->IsPaused());
    int restarts = 0;
    GameManager::Instance()->LevelRestartEvent.Subscribe([&](int) { ++restarts; });
    Press(*h.scene().Find("Restart Level"));
    EXPECT_FALSE(panel->IsPaused());
    EXPECT_EQ(restarts, 1);
    EXPECT_FALSE(GameManager::Instance()->IsGameStarted()) << "back on the menu";
}

/// What the finger does between the pause and the resume, and whether the aim goes on after it.
struct PausedFinger {
    const char* name;
    bool viaButton;  // paused by the pause button's tap (its lift comes while paused), else Escape
    bool lifts;
    bool pressesAgain;  // and is held on at the resume
    bool aimsOn;
};

class PausedAim : public Pause, public testing::WithParamInterface<PausedFinger> {};

// A finger that lifts or comes down while paused leaves no aim armed on resume: time runs at its
// normal speed, nothing was thrown, and the next press aims afresh. Held still through the pause,
// the aim goes on and its release throws.
TEST_P(PausedAim, APointerChangeWhilePausedLeavesNoAimArmedOnResume) {
    const PausedFinger& c = GetParam();
    TapScreen();
    h.Step();
    const glm::vec2 from{270, 400}, to{300, 520};
    auto slowed = [&] { return h.scene().time().timeScale() < 0.5f; };
    if (c.viaButton) {
        Press(*panel->_pauseButton);  // its press aims in play; its lift is the click that pauses
    } else {
        h.PointerDown(from);
        h.Step(3);
        h.PointerMove(to);
        h.Step(3);
        ASSERT_TRUE(slowed());
        h.PressKey(engine::Key::Escape);
        h.Step();
        if (c.lifts) h.PointerUp(to);
        h.Step();
    }
    ASSERT_TRUE(panel->IsPaused());
    if (c.pressesAgain) {
        h.PointerDown(from);
        h.Step();
    }
    h.PressKey(engine::Key::Escape);
    h.Step();
    ASSERT_FALSE(panel->IsPaused());
    h.Run(0.5f);
    EXPECT_EQ(slowed(), c.aimsOn);
    EXPECT_TRUE(refs.player->IsBallWithPlayer()) << "nothing thrown";
    if (c.pressesAgain) {
        h.PointerMove(to);
        h.Step();
        h.PointerUp(to);
        h.Step();
        EXPECT_TRUE(refs.player->IsBallWithPlayer()) << "the press made while paused is no aim";
    }
    if (!c.aimsOn) {  // the next press aims as ever
        h.PointerDown(from);
        h.Step(3);
        h.PointerMove(to);
        h.Step(3);
        EXPECT_TRUE(slowed());
    }
    h.PointerUp(to);
    h.Step();
    EXPECT_FALSE(refs.player->IsBallWithPlayer()) << "thrown";
    h.Run(0.5f);
    EXPECT_FALSE(slowed());
}

INSTANTIATE_TEST_SUITE_P(Fingers, PausedAim,
                         testing::Values(PausedFinger{"LiftedWhilePaused", false, true, false, false},
                                         PausedFinger{"LiftedAndPressedAgain", false, true, true, false},
                                         PausedFinger{"ThePauseButtonsOwnTap", true, true, false, false},
                                         PausedFinger{"HeldStillThroughThePause", false, false, false, true}),
                         [](const testing::TestParamInfo<PausedFinger>& info) {
                             return std::string(info.param.name);
                         });

// The finger that closes the menu is the menu's: held on, it starts no aim and slows nothing.
TEST_F(GameSceneTest, TheTapThatClosesTheMenuStartsNoAim) {
    Build();
    refs = lastRefs;
    h.PointerDown({270, 400});
    h.Step(20);
    ASSERT_TRUE(GameManager::Instance()->IsGameStarted());
    EXPECT_FLOAT_EQ(h.scene().time().timeScale(), tuning::kNormalTimeScale.min);
    h.PointerMove({300, 500});
    h.Step(5);
    h.PointerUp({300, 500});
    h.Step();
    EXPECT_TRUE(refs.player->IsBallWithPlayer()) << "nothing thrown";
    // The next press aims as ever.
    h.PointerDown({270, 400});
    h.Step(3);
    EXPECT_LT(h.scene().time().timeScale(), 0.5f);
    h.PointerUp({270, 400});
    h.Step();
}

}  // namespace
