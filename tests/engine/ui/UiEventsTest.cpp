/*
 * Sends pointer presses and releases through a headless scene and checks which UI element reacts.
 * Many tests share a button lying over a full-screen area, and its two counters tell whether a
 * press was taken by the button, fell through to the area or was swallowed. PointerDown and
 * PointerUp supply the input and the harness's Step lets the UI act on it, so the steps between
 * them decide whether press and release share a frame. The toggles have their own fixture, with
 * two icons and a record of notifications.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerDownArea.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiToggle.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using engine::CanvasGroup;
using engine::PointerDownArea;
using engine::UiButton;
using engine::UiToggle;
using engine::Vector2;
using ui_test::UiTestScene;

// Screen 1080 × 1920: a 400 × 200 button in the middle, over a full-screen area.
const Vector2 kCentre{540, 960};
// 340 from the centre along y, while the button reaches 100, so this point misses the button and
// lands on the area.
const Vector2 kBeside{540, 1300};

/// A button over an area that covers the screen, with counts of what each received.
struct ButtonOverArea {
    ButtonOverArea() {
        // Anchors from 0 to 1 with zero size stretch the area over the whole screen. It is added
        // before the button, which therefore lies in front of it.
        area =
            &s.Add<PointerDownArea>("background", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}});
        button = &s.Add<UiButton>("button", {.size = {400, 200}});
        button->onClick.Subscribe([this] { ++clicks; });
        area->onPointerDown.Subscribe([this] { ++areaDowns; });
    }
    // The handlers capture `this`, so those of a copy would still count into the object they were
    // made in.
    ButtonOverArea(const ButtonOverArea&) = delete;

    UiTestScene s;
    PointerDownArea* area = nullptr;
    UiButton* button = nullptr;
    int clicks = 0;
    int areaDowns = 0;
};

TEST(UiEvents, ClickNeedsPressAndReleaseOverTheButton) {
    struct Case {
        const char* name;
        Vector2 down;
        Vector2 up;
        int clicks;
    };
    // The button covers x 340 to 740 and y 860 to 1060. The first release, at (690, 1010), is
    // still inside it, so moving during the press does not by itself cancel the click.
    for (const Case& c :
         {Case{"inside", kCentre, kCentre + Vector2(150, 50), 1},
          Case{"releasedOutside", kCentre, kBeside, 0}, Case{"pressedOutside", kBeside, kCentre, 0}}) {
        SCOPED_TRACE(c.name);
        ButtonOverArea t;
        t.s.Tap(c.down, c.up);
        EXPECT_EQ(t.clicks, c.clicks);
    }
}

TEST(UiEvents, PressAndReleaseInOneFrameClick) {
    ButtonOverArea t;
    t.s.harness.PointerDown(kCentre);
    t.s.harness.PointerUp(kCentre);
    // Press and release both arrive in this one step. Looking just at whether the pointer is held
    // at the end of the frame would miss the click.
    t.s.harness.Step();
    EXPECT_EQ(t.clicks, 1);
}

TEST(UiEvents, ReleaseOverAnotherButtonClicksNeither) {
    ButtonOverArea t;
    // With centres 400 apart and heights of 200, the two buttons leave a gap and cannot both be
    // under one point.
    auto& other = t.s.Add<UiButton>("other", {.position = {0, 400}, .size = {400, 200}});
    int otherClicks = 0;
    other.onClick.Subscribe([&] { ++otherClicks; });
    t.s.Tap(kCentre, kCentre + Vector2(0, 400));
    EXPECT_EQ(t.clicks, 0);
    EXPECT_EQ(otherClicks, 0);
}

TEST(UiEvents, FrontButtonTakesThePressFromTheAreaBehindIt) {
    ButtonOverArea t;
    t.s.Tap(kCentre);
    EXPECT_EQ(t.clicks, 1);
    EXPECT_EQ(t.areaDowns, 0);
    t.s.harness.PointerDown(kBeside);
    t.s.harness.Step();
    EXPECT_EQ(t.areaDowns, 1);  // on the press, before any release
}

TEST(UiEvents, SwitchedOffElementsAreNotHit) {
    struct Case {
        const char* name;
        std::function<void(ButtonOverArea&)> switchOff;
    };
    const std::vector<Case> cases = {
        {"componentDisabled", [](ButtonOverArea& t) { t.button->SetEnabled(false); }},
        {"objectInactive", [](ButtonOverArea& t) { t.button->gameObject().SetActive(false); }},
        {"parentInactive",
         [](ButtonOverArea& t) {
             auto& holder = t.s.Add<engine::RectTransform>(
                 "holder", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}});
             // The button's own active flag stays on; it is switched off purely through its
             // parent.
             t.button->transform().SetParent(&holder.transform(), false);
             holder.gameObject().SetActive(false);
         }},
        {"groupLetsPressesThrough",
         [](ButtonOverArea& t) {
             // The group sits on the button's own object and governs that button too. With
             // raycasts off the press passes through, whereas a group that is not interactable
             // still covers what lies behind.
             t.button->gameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ButtonOverArea t;
        c.switchOff(t);
        t.s.Tap(kCentre);
        EXPECT_EQ(t.clicks, 0);
        EXPECT_EQ(t.areaDowns, 1);  // the press went through to the area behind
        // The direct query must agree with where the press was delivered.
        EXPECT_EQ(t.s.ui().HitTest(kCentre), t.area);
    }
}

TEST(UiEvents, NonInteractableButtonsCoverWithoutReacting) {
    struct Case {
        const char* name;
        std::function<void(ButtonOverArea&)> lock;
    };
    const std::vector<Case> cases = {
        {"buttonFlag", [](ButtonOverArea& t) { t.button->SetInteractable(false); }},
        {"group",
         [](ButtonOverArea& t) {
             t.button->gameObject().AddComponent<CanvasGroup>().SetInteractable(false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ButtonOverArea t;
        c.lock(t);
        t.s.harness.PointerDown(kCentre);
        t.s.harness.Step();
        EXPECT_FALSE(t.button->isPressed());
        t.s.harness.PointerUp(kCentre);
        t.s.harness.Step();
        EXPECT_EQ(t.clicks, 0);
        // Both counters stay at 0: the locked button swallows the press instead of passing it to
        // the area.
        EXPECT_EQ(t.areaDowns, 0);
    }
}

TEST(UiEvents, LockedOrSwitchedOffWhileHeldDoesNotClick) {
    for (bool deactivate : {false, true}) {
        SCOPED_TRACE(deactivate ? "deactivated" : "locked");
        ButtonOverArea t;
        t.s.harness.PointerDown(kCentre);
        t.s.harness.Step();
        EXPECT_TRUE(t.button->isPressed());
        if (deactivate) {
            t.button->gameObject().SetActive(false);
            // This frame lets the UI see the button switched off while held. It is active again
            // before the release, so the click can fail only because the press was forgotten.
            t.s.harness.Step();
            t.button->gameObject().SetActive(true);
        } else {
            // No step follows, so the lock must count even when the release comes in the same
            // frame.
            t.button->SetInteractable(false);
        }
        t.s.harness.PointerUp(kCentre);
        t.s.harness.Step();
        EXPECT_EQ(t.clicks, 0);
        EXPECT_FALSE(t.button->isPressed());
    }
}

TEST(UiEvents, PressWhoseReleaseNeverCameIsLetGo) {
    ButtonOverArea t;
    t.s.harness.PointerDown(kCentre);
    t.s.harness.Step();
    // A second press with no PointerUp before it. It lands on the area and replaces the press that
    // the button was still holding.
    t.s.harness.PointerDown(kBeside);
    t.s.harness.Step();
    EXPECT_FALSE(t.button->isPressed());
    // The release is over the button, but the current press began on the area, so there is no
    // click.
    t.s.harness.PointerUp(kCentre);
    t.s.harness.Step();
    EXPECT_EQ(t.clicks, 0);
}

// The game's pointer layer reads the input itself: a press on a button must reach it as well.
TEST(UiEvents, PressOnAButtonStillReachesTheGame) {
    struct PointerReader : engine::Component {
        // Reads the scene's input directly and counts frames with a new press, so it shows whether
        // the UI kept the press to itself.
        void Update() override {
            if (scene().input().pointerWentDown()) ++downs;
        }
        int downs = 0;
    };
    ButtonOverArea t;
    auto& reader = t.s.scene().CreateObject("pointer layer").AddComponent<PointerReader>();
    t.s.harness.PointerDown(kCentre);
    t.s.harness.Step();
    EXPECT_TRUE(t.button->isPressed());
    EXPECT_EQ(reader.downs, 1);
    EXPECT_TRUE(t.s.scene().input().pointerHeld());
}

TEST(UiEvents, ClickIsSeenByTheSameFramesUpdate) {
    struct Watcher : engine::Component {
        // Copies the count during Update, so the value left after the tap shows whether the click
        // came before Update. The start value of -1 would mean that Update never ran.
        void Update() override { clicksSeen = *clicks; }
        const int* clicks = nullptr;
        int clicksSeen = -1;
    };
    ButtonOverArea t;
    auto& watcher = t.s.scene().CreateObject("watcher").AddComponent<Watcher>();
    // Must be set before the first step, since Update reads through the pointer without a check.
    watcher.clicks = &t.clicks;
    t.s.Tap(kCentre);
    EXPECT_EQ(watcher.clicksSeen, 1);
}

TEST(UiEvents, ThrowingClickHandlerIsLoggedAndTheFrameGoesOn) {
    ButtonOverArea t;
    // Joins the fixture's counting handler on the same event; the count must still go up although
    // this one throws.
    t.button->onClick.Subscribe([] { throw std::runtime_error("no coins"); });
    t.s.Tap(kCentre);
    EXPECT_EQ(t.clicks, 1);
    EXPECT_EQ(t.s.harness.log().Count("UiButton click on 'button': no coins"), 1u);
    // A second tap shows that the button and its handlers go on working after the exception.
    t.s.Tap(kCentre);
    EXPECT_EQ(t.clicks, 2);
}

// A popup closes itself from its own button: the next press goes to what lies behind.
TEST(UiEvents, ButtonMayHideOrDestroyItselfWhenClicked) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "hidden");
        ButtonOverArea t;
        // Runs while the button is still handling its click. Destroy takes effect at the end of
        // the frame, so the button outlives its own handler.
        t.button->onClick.Subscribe([&t, destroy] {
            if (destroy)
                t.s.scene().Destroy(&t.button->gameObject());
            else
                t.button->gameObject().SetActive(false);
        });
        t.s.Tap(kCentre);
        // The button is gone or inactive by now, so this tap reaches the area: one click and one
        // area press in all.
        t.s.Tap(kCentre);
        EXPECT_EQ(t.clicks, 1);
        EXPECT_EQ(t.areaDowns, 1);
    }
}

class UiToggles : public ::testing::Test {
protected:
    UiToggles() {
        toggle = &s.Add<UiToggle>("haptics", {.size = {200, 200}});
        onIcon = &s.Add<engine::RectTransform>("on", {}, &toggle->gameObject()).gameObject();
        offIcon = &s.Add<engine::RectTransform>("off", {}, &toggle->gameObject()).gameObject();
        // Hands over the icons to show for on and off. The toggle starts off, and the first test
        // expects the icons to match that before any tap.
        toggle->SetGraphics(onIcon, offIcon);
        toggle->onValueChanged.Subscribe([this](bool on) { notified.push_back(on); });
    }

    UiTestScene s;
    UiToggle* toggle = nullptr;
    engine::GameObject* onIcon = nullptr;
    engine::GameObject* offIcon = nullptr;
    std::vector<bool> notified;
};

TEST_F(UiToggles, ClickFlipsAndNotifiesTheNewState) {
    EXPECT_FALSE(onIcon->activeSelf());
    EXPECT_TRUE(offIcon->activeSelf());
    s.Tap(kCentre);
    s.Tap(kCentre);
    EXPECT_EQ(notified, (std::vector<bool>{true, false}));
    // The third tap turns the toggle on again, so the checks below see the icons in the opposite
    // state to the one they started in.
    s.Tap(kCentre);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(onIcon->activeSelf());
    EXPECT_FALSE(offIcon->activeSelf());
}

TEST_F(UiToggles, SetIsOnNotifiesOnlyChanges) {
    toggle->SetIsOn(true);
    // Sets the value it already has, so no second entry may appear.
    toggle->SetIsOn(true);
    EXPECT_EQ(notified, (std::vector<bool>{true}));
}

TEST_F(UiToggles, SetWithoutNotifyMovesStateAndGraphicsSilently) {
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(onIcon->activeSelf());
    EXPECT_FALSE(offIcon->activeSelf());
    EXPECT_TRUE(notified.empty());
    s.Tap(kCentre);  // a later click starts from the silently set state
    // The toggle was silently on, so the click turns it off and the one notification is false. Had
    // the silent change been lost, it would be true.
    EXPECT_EQ(notified, (std::vector<bool>{false}));
}

}  // namespace
