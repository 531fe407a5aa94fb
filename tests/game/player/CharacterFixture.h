#pragma once

#include <glm/geometric.hpp>

#include "app/scene/Characters.h"
#include "engine/math/MathUtils.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/ball/BallController.h"
#include "game/ball/CustomGravity.h"
#include "game/common/Layers.h"
#include "game/input/AbstractJoystickControl.h"
#include "game/player/PlayerController.h"
#include "support/SceneHarness.h"

namespace character_test {

/// A joystick driven by the test, with the pointer joystick's dead zone.
struct TestJoystick final : AbstractJoystickControl {
    glm::vec3 Direction() const override { return engine::Mathf::Normalized(arrow); }
    glm::vec3 ArrowVector() const override { return arrow; }
    float DistanceFactor() const override { return Distance() / 1.25f; }
    bool HasMoved() const override { return glm::dot(arrow, arrow) > 0.1f * 0.1f; }
    float Distance() const override { return glm::length(arrow); }
    void SetArrowDirectionFactor(const glm::vec3& a) override { arrow = a; }
    void Release() override {
        DispatchMouseReleaseEvent(glm::vec3(0.0f));
        arrow = glm::vec3(0.0f);
    }

    void Tap() { DispatchMouseTapEvent(glm::vec3(0.0f)); }
    void Drag(const glm::vec3& to) {
        arrow = to;
        DispatchMouseMoveEvent(glm::vec3(0.0f));
    }

    glm::vec3 arrow{0.0f};
};

/// The game's thrower template on a ground, driven by a test joystick (or, for the bot, by its
/// own). Started: every creation and first-run step has run.
class CharacterScene : public testing_support::SceneHarness {
public:
    explicit CharacterScene(bool isBot = false, float step = 0.02f) : SceneHarness(step) {
        engine::GameObject& ground = scene().CreateObject("Ground");
        ground.SetLayer(Layers::Wall);
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>().SetSize({20, 1, 8});
        joystick = &scene().CreateObject("Joystick").AddComponent<TestJoystick>();
        rig =
            BuildCharacter(scene(), isBot ? CharacterSettings::Bot() : CharacterSettings::Player(*joystick));
        Step();
    }

    /// Zero gravity everywhere, the ball's extra pull included: what is placed stays put.
    void Weightless() {
        scene().System<engine::PhysicsWorld>().SetGravity({0, 0, 0});
        rig.ball->gameObject().GetComponent<CustomGravity>()->force = glm::vec3(0.0f);
    }
    engine::Transform& character() { return rig.player->transform(); }
    engine::Transform& ball() { return rig.ball->transform(); }
    bool Holding() const { return rig.ball->transform().parent() == &rig.player->transform(); }

    TestJoystick* joystick = nullptr;
    CharacterRig rig;
};

}  // namespace character_test
