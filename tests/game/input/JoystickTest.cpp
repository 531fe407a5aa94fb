#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/render/Camera.h"
#include "game/flow/GameManager.h"
#include "game/input/JoystickControl.h"
#include "game/input/MouseInputController.h"
#include "support/SceneHarness.h"

namespace {

/// A joystick fed through the pointer layer by a camera at z = -10 looking at the play plane.
class Joystick : public ::testing::Test {
protected:
    void SetUp() override {
        auto& s = h.scene();
        s.Instantiate([this](engine::Scene& scene) -> engine::GameObject& {
            engine::GameObject& camera = scene.CreateObject("Main Camera");
            camera.SetTag("MainCamera");
            camera.transform().SetPosition({0, 0, -10});
            camera.AddComponent<engine::Camera>();
            engine::GameObject& root = scene.CreateObject("Input");
            manager = &root.AddComponent<GameManagerForInput>();
            input = &root.AddComponent<MouseInputController>();
            joystick = &root.AddComponent<JoystickControl>();
            joystick->_inputController = input;
            return root;
        });
        joystick->MouseReleaseEvent.Subscribe([this](glm::vec3) {
            releasedArrow = joystick->ArrowVector();
            releasedMoved = joystick->HasMoved();
            ++releases;
        });
    }

    /// The game manager with play switched on, without its level machinery.
    struct GameManagerForInput : GameManager {
        void Start() override { StartPlayForTests(); }
    };

    /// Screen pixel of a world point on the play plane.
    glm::vec2 Screen(glm::vec2 world) {
        return glm::vec2(engine::Camera::Main(h.scene())->WorldToScreenPoint({world, 0.0f}));
    }

    testing_support::SceneHarness h;
    GameManagerForInput* manager = nullptr;
    MouseInputController* input = nullptr;
    JoystickControl* joystick = nullptr;
    glm::vec3 releasedArrow{9.0f};
    bool releasedMoved = true;
    int releases = 0;
};

TEST_F(Joystick, PointerPointsLieOnThePlayPlaneInCameraSpace) {
    const glm::vec3 p = input->ConvertMousePositionToCameraSpace({Screen({1.5f, -2.0f}), 0.0f});
    EXPECT_NEAR(p.x, 1.5f, 1e-3f);
    EXPECT_NEAR(p.y, -2.0f, 1e-3f);
    EXPECT_NEAR(p.z, 10.0f, 1e-3f);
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
