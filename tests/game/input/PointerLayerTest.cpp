#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/GameSceneFixture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiToggle.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelCompleteDetector.h"
#include "game/input/JoystickControl.h"
#include "game/input/MouseInputController.h"
#include "game/player/PlayerController.h"
#include "game/ui/UIController.h"

namespace {

/// The game's pointer layer and joystick, the events of each noted in order.
class PointerLayer : public testing_support::GameSceneTest {
protected:
    void SetUp() override {
        Build();
        refs = lastRefs;
        auto* pointer = h.scene().FindObjectOfType<MouseInputController>();
        joystick = h.scene().FindObjectOfType<JoystickControl>();
        pointer->MouseTapEvent.Subscribe([this](glm::vec3) { pointerEvents.push_back("tap"); });
        pointer->MouseMoveEvent.Subscribe([this](glm::vec3) { NoteOnce(pointerEvents, "move"); });
        pointer->MouseReleaseEvent.Subscribe([this](glm::vec3) { pointerEvents.push_back("release"); });
        joystick->MouseTapEvent.Subscribe([this](glm::vec3) { events.push_back("tap"); });
        joystick->MouseMoveEvent.Subscribe([this](glm::vec3) { NoteOnce(events, "move"); });
        joystick->MouseReleaseEvent.Subscribe([this](glm::vec3) {
            events.push_back(std::string("release") + (joystick->HasMoved() ? " moved" : ""));
        });
    }
    /// Moves come every held frame: one note for a run of them.
    static void NoteOnce(std::vector<std::string>& list, const std::string& what) {
        if (list.empty() || list.back() != what) list.push_back(what);
    }
    void Clear() {
        events.clear();
        pointerEvents.clear();
    }
    using Events = std::vector<std::string>;
    /// Press, a drag of a third of the screen's width over a few frames, release.
    void Drag(glm::vec2 from) {
        const glm::vec2 to = from + glm::vec2(180, 120);
        h.PointerDown(from);
        h.Step();
        for (int i = 1; i <= 3; ++i) {
            h.PointerMove(glm::mix(from, to, i / 3.0f));
            h.Step();
        }
        h.PointerUp(to);
        h.Step();
    }

    JoystickControl* joystick = nullptr;
    std::vector<std::string> events;  // the joystick's
    std::vector<std::string> pointerEvents;
};

// Outside play the pointer layer still reports, and the joystick lets it all go by: no aim, no throw.
TEST_F(PointerLayer, OutsidePlayTheJoystickDropsWhatThePointerReports) {
    TapScreen();
    h.scene().FindObjectOfType<LevelCompleteDetector>()->TestCompleteEvent();  // the level is won
    ASSERT_FALSE(GameManager::Instance()->IsGameStarted());
    Clear();
    Drag({270, 400});
    EXPECT_EQ(pointerEvents, (Events{"tap", "move", "release"}));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(refs.player->IsBallWithPlayer());
    EXPECT_FLOAT_EQ(h.scene().time().timeScale(), 1.0f) << "no slow motion either";
}

TEST_F(PointerLayer, InPlayEveryPointerEventReachesTheJoystick) {
    TapScreen();
    Clear();
    Drag({270, 400});
    EXPECT_EQ(pointerEvents, (Events{"tap", "move", "release"}));
    EXPECT_EQ(events, (Events{"tap", "move", "release moved"}));
}

// Both edges in one frame: a tap and its release, in that order, so no aim is left running and
// slow motion ends with it; the touch after it starts and ends as usual.
TEST_F(PointerLayer, APressAndReleaseInOneFrameAreATapAndItsRelease) {
    TapScreen();
    Clear();
    h.PointerDown({270, 400});
    h.PointerUp({270, 400});
    h.Step(3);
    EXPECT_EQ(pointerEvents, (Events{"tap", "release"}));
    EXPECT_EQ(events, (Events{"tap", "release"}));
    EXPECT_FLOAT_EQ(h.scene().time().timeScale(), 1.0f) << "the aim ended with the lift";
    EXPECT_TRUE(refs.player->IsBallWithPlayer()) << "no drag, no throw";
    Clear();
    TapScreen();
    EXPECT_EQ(events, (Events{"tap", "release"}));
}

// The interface does not swallow touches: the switch flips and the same touch starts an aim, which a
// lift inside the dead zone ends without a throw.
TEST_F(PointerLayer, ATouchOnTheHapticsSwitchAlsoReachesTheJoystickAndThrowsNothing) {
    TapScreen();
    Clear();
    engine::UiToggle& toggle = *UIController::Instance()->_hapticBtn;
    ASSERT_TRUE(toggle.isOn());
    Tap(toggle.gameObject().GetComponent<engine::RectTransform>()->screenRect().center);
    EXPECT_FALSE(toggle.isOn());
    EXPECT_EQ(store->GetInt("IsVibrationOn", -1), 0);
    EXPECT_EQ(events, (Events{"tap", "release"}));
    h.Run(1.0f);
    EXPECT_TRUE(refs.player->IsBallWithPlayer());
}

}  // namespace
