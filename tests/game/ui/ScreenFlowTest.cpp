/*
 * Checks the screen controller together with the popups, progress bar, labels and haptic toggle it
 * drives. Screens builds them all under a canvas, wires the controller's fields and exposes the
 * parts, so a test can call the controller and look at the panels directly. Tests that touch the
 * saved haptic setting open a temporary store before building the screens, because the setting is
 * read while they start up. Timed steps go through the harness, whose time scale separates game
 * time from real time.
 */
#include <gtest/gtest.h>

#include "engine/platform/Haptics.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiToggle.h"
#include "game/ui/LevelText.h"
#include "game/ui/MainPlayerProgressHandler.h"
#include "game/ui/TapToClosePopup.h"
#include "game/ui/UIController.h"
#include "game/ui/VibrationManager.h"
#include "support/SceneHarness.h"
#include "support/TempStore.h"

namespace {

using engine::GameObject;
using engine::Scene;

using testing_support::TempStore;

/// The screen controller with every panel, bar and toggle it drives.
struct Screens {
    explicit Screens(Scene& s) {
        s.Instantiate([this](Scene& scene) -> GameObject& {
            GameObject& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<engine::Canvas>();
            auto child = [&](const char* name) -> GameObject& {
                return scene.CreateObject(name, &canvas.transform());
            };

            GameObject& bar = child("Bar");
            auto& slider = bar.AddComponent<engine::UiSlider>();
            progress = &bar.AddComponent<LevelProgressController>();
            progress->_levelSlider = &slider;
            auto& handler = bar.AddComponent<MainPlayerProgressHandler>();
            // Both slots point to the same controller, so the bar moves whichever of the two the
            // handler picks.
            handler._defaultProgressController = handler._multiplayerProgressController = progress;

            GameObject& label = child("Level");
            auto& levelText = label.AddComponent<LevelText>();
            levelText._levelText = &label.AddComponent<engine::UiLabel>();
            text = levelText._levelText;

            auto popup = [&](const char* name) -> TapToClosePopup& {
                GameObject& panel = child(name);
                auto& p = panel.AddComponent<TapToClosePopup>();
                // The handler sits on the panel's own object, so it is switched on and off
                // together with the popup.
                p._pointerDownHandler = &panel.AddComponent<PointerDownHandler>();
                // Popups start closed; a later active state therefore comes from Show.
                panel.SetActive(false);
                return p;
            };
            levelUp = &popup("LevelUp");
            gameOver = &popup("GameOver");
            tutorial = &child("Tutorial");
            restart = &child("Restart");
            hapticOn = &child("HapticOn");
            hapticOff = &child("HapticOff");
            toggle = &child("Haptic").AddComponent<engine::UiToggle>();

            GameObject& controllerObject = scene.CreateObject("UI Controller");
            controllerObject.AddComponent<VibrationManager>();
            controller = &controllerObject.AddComponent<UIController>();
            controller->_levelProgressController = &handler;
            controller->_levelText = &levelText;
            controller->_levelUpPanel = &levelUp->gameObject();
            controller->_levelUpPanelHandler = levelUp;
            controller->_gameOverPanel = &gameOver->gameObject();
            controller->_gameOverPanelHandler = gameOver;
            controller->_tutorialPanel = tutorial;
            controller->_levelRestartBtn = restart;
            controller->_hapticBtn = toggle;
            controller->_hapticOn = hapticOn;
            controller->_hapticOff = hapticOff;
            return canvas;
        });
    }

    UIController* controller = nullptr;
    LevelProgressController* progress = nullptr;
    engine::UiLabel* text = nullptr;
    TapToClosePopup* levelUp = nullptr;
    TapToClosePopup* gameOver = nullptr;
    GameObject* tutorial = nullptr;
    GameObject* restart = nullptr;
    GameObject* hapticOn = nullptr;
    GameObject* hapticOff = nullptr;
    engine::UiToggle* toggle = nullptr;
};

TEST(ScreenFlow, PopupTransitionsRunOnce) {
    testing_support::SceneHarness h;
    Screens screens(h.scene());
    int shown = 0, hidden = 0;
    screens.levelUp->PopupShownCallback = [&] { ++shown; };
    screens.gameOver->PopupHiddenCallback = [&] { ++hidden; };
    screens.levelUp->Show();
    // The panel is already shown, so this call does nothing and the callback count stays at 1.
    screens.levelUp->Show();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(screens.levelUp->gameObject().activeSelf());
    // This popup was never shown, so there is nothing to close and the hidden callback stays
    // silent.
    screens.gameOver->Hide();
    EXPECT_EQ(hidden, 0);
}

TEST(ScreenFlow, ClosingAShownLevelUpPanelAsksForTheNextLevelOnce) {
    testing_support::SceneHarness h;
    TempStore store;
    Screens screens(h.scene());
    int next = 0;
    // The event is raised when the level-up popup closes, not when a next-level method is called,
    // so anything that closes the popup moves the game on.
    screens.controller->NextLevelBtnClickedEvent.Subscribe([&] { ++next; });
    screens.controller->ShowLevelUp();
    EXPECT_TRUE(screens.levelUp->IsShown());
    screens.controller->OnLevelRestartBtnClick();  // all popups off, which closes the level-up one for real
    EXPECT_EQ(next, 1);
    EXPECT_FALSE(screens.levelUp->IsShown());
    EXPECT_FALSE(screens.levelUp->gameObject().activeSelf());
}

TEST(ScreenFlow, GameOverWaitsItsDelayInGameTimeWithTheRestartButtonHidden) {
    testing_support::SceneHarness h;
    TempStore store;
    Screens screens(h.scene());
    // Starting the game shows the restart button, so finding it hidden later is the work of
    // ShowGameOver.
    screens.controller->OnGameStart();
    EXPECT_TRUE(screens.restart->activeSelf());
    h.scene().time().SetTimeScale(0.2f);
    screens.controller->ShowGameOver();
    EXPECT_FALSE(screens.restart->activeSelf());
    // A delay counted in real time would have to be longer than 0.4 s to pass this check and then
    // end within the next 0.2 s.
    h.Run(0.4f);  // 0.08 s of game time: not yet
    EXPECT_FALSE(screens.gameOver->IsShown());
    // Now 0.6 s of real time, or 0.12 s of game time, so the delay lies between 0.08 and 0.12 s.
    h.Run(0.2f);
    EXPECT_TRUE(screens.gameOver->IsShown());
}

TEST(ScreenFlow, TutorialOnlyFromTheSecondLevelAndLabelText) {
    testing_support::SceneHarness h;
    TempStore store;
    Screens screens(h.scene());
    // Unlike the popups, the tutorial isn't hidden when the screens are built, so it is switched
    // off first to make the next check meaningful.
    screens.tutorial->SetActive(false);
    // Levels are counted from zero here: 0 is the first level and shows nothing, 1 is the second.
    screens.controller->TryShowTutorial(0);
    EXPECT_FALSE(screens.tutorial->activeSelf());
    screens.controller->TryShowTutorial(1);
    EXPECT_TRUE(screens.tutorial->activeSelf());
    screens.controller->OnGameStart();
    EXPECT_FALSE(screens.tutorial->activeSelf());
    screens.controller->SetLevel(12);
    EXPECT_EQ(screens.text->text(), "Lv. 12");
}

TEST(ScreenFlow, AnimatedProgressGoesOnFromWhereTheBarStands) {
    testing_support::SceneHarness h;
    TempStore store;
    Screens screens(h.scene());
    screens.progress->SetProgress(1.0f, true, 1.0f);
    h.Run(0.5f);
    const float midway = screens.progress->GetProgress();
    EXPECT_GT(midway, 0.3f);
    // Replaces the first animation halfway through. The new one must start from the current value;
    // starting from 0 or 1 would make the bar jump.
    screens.progress->SetProgress(0.0f, true, 2.0f);
    h.Step();
    EXPECT_NEAR(screens.progress->GetProgress(), midway, 0.05f) << "no jump back to the old start";
    // Slightly longer than the 2 s animation, so the bar has reached its target exactly. The older
    // animation towards 1 must be stopped too, or it would pull the bar back up.
    h.Run(2.1f);
    EXPECT_FLOAT_EQ(screens.progress->GetProgress(), 0.0f);
    screens.progress->Reset();
    EXPECT_EQ(screens.progress->GetProgress(), 0.0f);
}

struct HapticCase {
    const char* name;
    bool hasEntry;
    int64_t stored;
    bool startsOn;
    bool keptAside = false;  // an unreadable entry, kept under IsVibrationOn.unreadable
};
// Prints the case name, so a failure says which stored value it was about.
void PrintTo(const HapticCase& c, std::ostream* os) {
    *os << c.name;
}

class HapticStart : public ::testing::TestWithParam<HapticCase> {};

TEST_P(HapticStart, ToggleAndIconsFollowTheStoredSettingWithoutAPulse) {
    testing_support::SceneHarness h;
    TempStore store;
    // Written before the screens exist, since the toggle and icons take their state from the store
    // during setup.
    if (GetParam().hasEntry) {
        ASSERT_TRUE((*store).SetInt("IsVibrationOn", GetParam().stored));
    }
    // Counted before the screens are built, so a pulse caused by setting the toggle to its stored
    // state would show up as a difference.
    const uint64_t pulses = engine::Haptics::PlayedCount();
    Screens screens(h.scene());
    EXPECT_EQ(screens.toggle->isOn(), GetParam().startsOn);
    EXPECT_EQ(screens.hapticOn->activeSelf(), GetParam().startsOn);
    EXPECT_EQ(screens.hapticOff->activeSelf(), !GetParam().startsOn);
    EXPECT_EQ(engine::Haptics::PlayedCount(), pulses);
    // The odd case expects 7 under the side key. For absent, on and off, the fallback of -1 shows
    // that nothing was put there.
    EXPECT_EQ((*store).GetInt("IsVibrationOn.unreadable", -1), GetParam().keptAside ? GetParam().stored : -1);
}

// Only 1 and 0 are settings; anything else is damage, kept aside as every unreadable entry, and the
// setting is the default.
INSTANTIATE_TEST_SUITE_P(Settings, HapticStart,
                         ::testing::Values(HapticCase{"absent", false, 0, true},
                                           HapticCase{"on", true, 1, true}, HapticCase{"off", true, 0, false},
                                           HapticCase{"odd", true, 7, true, true},
                                           HapticCase{"negative", true, -1, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenFlow, TogglingHapticsOffAndOnGivesOnePulseAndStoresTheSetting) {
    testing_support::SceneHarness h;
    TempStore store;
    Screens screens(h.scene());
    h.Step();
    const uint64_t pulses = engine::Haptics::PlayedCount();
    screens.toggle->SetIsOn(false);
    // The fallback of -1 tells a stored 0 from a missing entry.
    EXPECT_EQ((*store).GetInt("IsVibrationOn", -1), 0);
    // Puts the two changes in different frames. Within a single frame the limit of one pulse could
    // hide an extra one from switching off.
    h.Step();
    screens.toggle->SetIsOn(true);
    EXPECT_EQ((*store).GetInt("IsVibrationOn", -1), 1);
    // Just one more in total: switching on gives a pulse that confirms the setting, switching off
    // gives none.
    EXPECT_EQ(engine::Haptics::PlayedCount(), pulses + 1);
}

TEST(ScreenFlow, AtMostOnePulsePerFrame) {
    testing_support::SceneHarness h;
    h.scene().CreateObject("vibration").AddComponent<VibrationManager>();
    // No screens are built here, so vibration is switched on directly instead of from a stored
    // setting.
    VibrationManager::Init(true);
    h.Step();
    const uint64_t pulses = engine::Haptics::PlayedCount();
    VibrationManager::Haptic(engine::HapticKind::SoftImpact);
    // Same frame as the call before it, so this request is dropped and not saved for later;
    // otherwise the total after the next step would be three.
    VibrationManager::Haptic(engine::HapticKind::SoftImpact);
    EXPECT_EQ(engine::Haptics::PlayedCount(), pulses + 1);
    h.Step();
    // A new frame allows a pulse again, which brings the count to two for three requests.
    VibrationManager::Haptic(engine::HapticKind::SoftImpact);
    EXPECT_EQ(engine::Haptics::PlayedCount(), pulses + 2);
}

}  // namespace
