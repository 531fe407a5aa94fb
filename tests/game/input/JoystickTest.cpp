#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <glm/geometric.hpp>

#include "e2e/GameSceneFixture.h"
#include "game/input/JoystickControl.h"
#include "game/input/MouseInputController.h"

namespace {

/// The game's own joystick, fed through its pointer layer, with play started.
class Joystick : public testing_support::GameSceneTest {
protected:
    void SetUp() override {
        Build();
        TapScreen();  // the menu goes: play starts, so the joystick listens
        input = h.scene().FindObjectOfType<MouseInputController>();
        joystick = h.scene().FindObjectOfType<JoystickControl>();
        joystick->MouseReleaseEvent.Subscribe([this](glm::vec3) {
            releasedArrow = joystick->ArrowVector();
            releasedMoved = joystick->HasMoved();
            ++releases;
        });
    }

    /// Screen pixel of a point in pointer units from the screen's centre.
    glm::vec2 Screen(glm::vec2 units) {
        const glm::vec2 centre(h.scene().screen().width * 0.5f, h.scene().screen().height * 0.5f);
        return centre + units * input->PixelsPerUnit();
    }

    MouseInputController* input = nullptr;
    JoystickControl* joystick = nullptr;
    glm::vec3 releasedArrow{9.0f};
    bool releasedMoved = true;
    int releases = 0;
};

struct ScreenShape {
    const char* name;
    int width;
    int height;
};
void PrintTo(const ScreenShape& c, std::ostream* os) {
    *os << c.name;
}

class JoystickReach : public testing_support::GameSceneTest,
                      public ::testing::WithParamInterface<ScreenShape> {};

// A full-power drag is a share of the screen, not of the world: the same thumb movement on any
// window, and the dead zone a few pixels wide but inside any real drag.
TEST_P(JoystickReach, AFullDragIsAQuarterToAHalfOfTheShorterSide) {
    h.scene().screen() = {GetParam().width, GetParam().height};
    Build();
    const auto* input = h.scene().FindObjectOfType<MouseInputController>();
    const auto* joystick = h.scene().FindObjectOfType<JoystickControl>();
    const float shortSide = static_cast<float>(std::min(GetParam().width, GetParam().height));
    const float fullDrag = joystick->_maxDistance * input->PixelsPerUnit();
    EXPECT_GE(fullDrag, 0.25f * shortSide);
    EXPECT_LE(fullDrag, 0.5f * shortSide);
    const float deadZone = joystick->_minDistance * input->PixelsPerUnit();
    EXPECT_GE(deadZone, 0.02f * shortSide) << "a shaky tap must not throw";
    EXPECT_LE(deadZone, 0.1f * fullDrag);
    // The pointer's points are pixels from the centre over the pixels per unit.
    const glm::vec3 p = input->ConvertMousePositionToCameraSpace(
        {GetParam().width * 0.5f + input->PixelsPerUnit(),
         GetParam().height * 0.5f - 2.0f * input->PixelsPerUnit(), 0.0f});
    EXPECT_NEAR(p.x, 1.0f, 1e-4f);
    EXPECT_NEAR(p.y, -2.0f, 1e-4f);
    EXPECT_EQ(p.z, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Screens, JoystickReach,
                         ::testing::Values(ScreenShape{"phone_540x960", 540, 960},
                                           ScreenShape{"tablet_768x1024", 768, 1024},
                                           ScreenShape{"desktop_1920x1080", 1920, 1080},
                                           ScreenShape{"square_800x800", 800, 800}),
                         [](const auto& info) { return std::string(info.param.name); });

// Struck while aiming: the character's code-side release ends the drag, yet the finger is still
// down. Its next moves and its lift must not turn into a throw the player never made.
TEST_F(Joystick, AfterAReleaseFromCodeTheFingerThrowsNothingUntilItTapsAgain) {
    h.Step();
    h.PointerDown(Screen({0, 0}));
    h.Step();
    h.PointerMove(Screen({0.6f, 0.6f}));
    h.Step();
    joystick->Release();
    ASSERT_EQ(releases, 1);
    int moves = 0;
    joystick->MouseMoveEvent.Subscribe([&](glm::vec3) { ++moves; });
    h.PointerMove(Screen({3.0f, 2.0f}));
    h.Step();
    h.PointerUp(Screen({3.0f, 2.0f}));
    h.Step();
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(releases, 1) << "the lift after a code-side release raises nothing";
    EXPECT_FALSE(joystick->HasMoved());
    // The next tap starts a fresh aim from where it lands.
    h.PointerDown(Screen({1.0f, 1.0f}));
    h.Step();
    h.PointerMove(Screen({1.5f, 1.0f}));
    h.Step();
    EXPECT_EQ(moves, 1);
    EXPECT_NEAR(joystick->Distance(), 0.5f, 1e-3f);
    h.PointerUp(Screen({1.5f, 1.0f}));
    h.Step();
    EXPECT_EQ(releases, 2);
    EXPECT_NEAR(releasedArrow.x, 0.5f, 1e-3f);
}

TEST_F(Joystick, TapThenReleaseWithoutMovingThrowsNothing) {
    h.Step();
    h.PointerDown(Screen({0, 0}));
    h.Step();
    h.PointerUp(Screen({0, 0}));
    h.Step();
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(releasedArrow, glm::vec3(0.0f));
    EXPECT_FALSE(releasedMoved);
}

TEST_F(Joystick, DeadZoneIsStrict) {
    h.Step();
    joystick->SetArrowDirectionFactor({0.1f, 0, 0});
    EXPECT_FALSE(joystick->HasMoved());
    joystick->SetArrowDirectionFactor({0.1001f, 0, 0});
    EXPECT_TRUE(joystick->HasMoved());
}

TEST_F(Joystick, AnchorIsPulledAlongPastTheLongestDrag) {
    h.Step();
    h.PointerDown(Screen({0, 0}));
    h.Step();
    h.PointerMove(Screen({3, 0}));
    h.Step();
    EXPECT_NEAR(joystick->Distance(), 3.0f, 1e-3f);
    EXPECT_NEAR(joystick->DistanceFactor(), 2.4f, 1e-3f);
    EXPECT_NEAR(joystick->Direction().x, 1.0f, 1e-4f);
    h.PointerMove(Screen({3.1f, 0}));
    h.Step();
    EXPECT_NEAR(joystick->Distance(), 1.35f, 1e-3f);
}

TEST_F(Joystick, ReleaseFromCodeRaisesWithTheZeroPointEvenWithoutADrag) {
    h.Step();
    glm::vec3 point{5.0f};
    joystick->MouseReleaseEvent.Subscribe([&](glm::vec3 p) { point = p; });
    joystick->Release();
    EXPECT_EQ(point, glm::vec3(0.0f));
    EXPECT_EQ(releases, 1);
}

TEST_F(Joystick, NothingIsRaisedWhileInputIsDisabled) {
    h.Step();
    int taps = 0;
    input->MouseTapEvent.Subscribe([&](glm::vec3) { ++taps; });
    input->IsInputEnabled = false;
    h.PointerDown(Screen({0, 0}));
    h.Step();
    EXPECT_EQ(taps, 0);
}

}  // namespace
