#include <benchmark/benchmark.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "app/scene/CameraRig.h"
#include "app/scene/CharacterLife.h"
#include "app/scene/Characters.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/math/MathUtils.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/camera/ShakeableTransform.h"
#include "game/common/Layers.h"
#include "game/common/Tags.h"
#include "game/input/AbstractJoystickControl.h"
#include "game/player/PlayerController.h"

namespace {

/// A joystick held in a drag that sweeps round, so the eyes never settle.
struct SweepingJoystick final : AbstractJoystickControl {
    glm::vec3 Direction() const override { return engine::Mathf::Normalized(arrow); }
    glm::vec3 ArrowVector() const override { return arrow; }
    float DistanceFactor() const override { return glm::length(arrow) / 1.25f; }
    bool HasMoved() const override { return glm::length(arrow) > 0.1f; }
    float Distance() const override { return glm::length(arrow); }
    void SetArrowDirectionFactor(const glm::vec3& a) override { arrow = a; }
    void Release() override { arrow = glm::vec3(0.0f); }
    glm::vec3 arrow{0.0f};
};

// Both throwers on the ground under the camera, bare (a plain camera, bodies that cannot tip) or
// with the camera rig and the characters' life. The difference between the two is what the rig,
// the eyes, the hit feedback, the upright torques and the animation cost per frame.
struct Stage {
    explicit Stage(bool lively) {
        engine::Random::Seed(5);
        engine::GameObject& ground = scene.CreateObject("Ground");
        ground.SetLayer(Layers::Wall);
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>().SetSize({20, 1, 8});
        joystick = &scene.CreateObject("Joystick").AddComponent<SweepingJoystick>();
        if (lively) {
            shake = BuildCameraRig(scene).shake;
        } else {
            engine::GameObject& camera = scene.CreateObject("Main Camera");
            camera.SetTag(Tags::MainCamera);
            camera.transform().SetPosition({0, 6.6f, -25});
            camera.AddComponent<engine::Camera>();
        }
        player = BuildCharacter(scene, CharacterSettings::Player(*joystick));
        bot = BuildCharacter(scene, CharacterSettings::Bot());
        if (lively) {
            AddCharacterLife(scene, player, true);
            AddCharacterLife(scene, bot, false);
        }
        for (int i = 0; i < 120; ++i) scene.Tick(kStep);  // settled on the ground
    }
    /// What play does to them: a drag sweeping round, the camera kept shaking, a knock every second.
    void Stir() {
        ++frame;
        const float angle = static_cast<float>(frame) * 0.05f;
        joystick->arrow = glm::vec3(std::cos(angle), std::sin(angle), 0.0f) * 1.25f;
        if (shake) shake->InduceStress(0.03f);
        if (frame % 60 == 0)
            for (const CharacterRig* rig : {&player, &bot})
                rig->player->_body->AddTorque({0, 0, 0.3f}, engine::ForceMode::Impulse);
    }

    static constexpr float kStep = 1.0f / 60.0f;
    engine::Scene scene;
    SweepingJoystick* joystick = nullptr;
    ShakeableTransform* shake = nullptr;
    CharacterRig player, bot;
    int frame = 0;
};

void FrameAtRest(benchmark::State& state, bool lively) {
    Stage stage(lively);
    for (auto _ : state) stage.scene.Tick(Stage::kStep);
}

void FrameInPlay(benchmark::State& state, bool lively) {
    Stage stage(lively);
    for (auto _ : state) {
        stage.Stir();
        stage.scene.Tick(Stage::kStep);
    }
}

BENCHMARK_CAPTURE(FrameAtRest, Bare, false)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameAtRest, Lively, true)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameInPlay, Bare, false)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameInPlay, Lively, true)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
