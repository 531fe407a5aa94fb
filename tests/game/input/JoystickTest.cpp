#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/render/Camera.h"
#include "game/input/JoystickControl.h"
#include "game/input/MouseInputController.h"
#include "e2e/GameSceneFixture.h"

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

    /// Screen pixel of a world point on the play plane.
    glm::vec2 Screen(glm::vec2 world) {
        return glm::vec2(engine::Camera::Main(h.scene())->WorldToScreenPoint({world, 0.0f}));
    }

    MouseInputController* input = nullptr;
    JoystickControl* joystick = nullptr;
    glm::vec3 releasedArrow{9.0f};
    bool releasedMoved = true;
    int releases = 0;
};

TEST_F(Joystick, PointerPointsLieOnThePlayPlaneInCameraSpace) {
    const glm::vec3 p = input->ConvertMousePositionToCameraSpace({Screen({1.5f, 2.0f}), 0.0f});
    const glm::vec3 camera = engine::Camera::Main(h.scene())->transform().position();
    EXPECT_NEAR(p.x, 1.5f - camera.x, 1e-3f);
    EXPECT_NEAR(p.y, 2.0f - camera.y, 1e-3f);
    EXPECT_NEAR(p.z, 25.0f, 1e-3f);  // the camera stands 25 m in front of the play plane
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
