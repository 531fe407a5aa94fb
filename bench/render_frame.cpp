#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextLabel.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"

// CPU cost of preparing and submitting one frame of a full level: a 64 x 64 wall of bricks, each
// coloured through its own material, 200 live particles, a few lit shapes with blob shadows, two
// 3D labels and a HUD of 32 widgets (16 rounded images, 16 labels).
namespace {

using namespace engine;

struct Level {
    Scene scene;
    GameObject* wall = nullptr;
    UiLabel* counter = nullptr;
    ParticleSystem* sparks = nullptr;

    Level() {
        Random::Seed(1);
        auto& camera = scene.CreateObject("Main Camera");
        camera.SetTag("MainCamera");
        camera.transform().SetPosition({16, 16, -40});
        camera.AddComponent<Camera>();
        scene.CreateObject("Sun").AddComponent<Light>();

        wall = &scene.CreateObject("Wall");
        const auto brick = Material::Lit(Color::White());
        for (int i = 0; i < 64 * 64; ++i) {
            auto& b = scene.CreateObject("Brick", &wall->transform());
            b.transform().SetLocalPosition(
                {static_cast<float>(i % 64) * 0.5f, static_cast<float>(i / 64) * 0.5f, 0});
            b.transform().SetLocalScale(Vector3(0.5f));
            b.AddComponent<MeshRenderer>(Primitives::Cube(), brick)
                .material()
                .SetColor({(i % 5) / 5.0f, 0.4f, 0.6f, 1});
        }
        for (int i = 0; i < 4; ++i) {
            auto& shape = scene.CreateObject("Shape");
            shape.transform().SetPosition({static_cast<float>(i) * 4, 1, -5});
            shape.AddComponent<MeshRenderer>(Primitives::Sphere(), Material::Lit(Color::Red()))
                .SetCastShadows(true);
        }
        for (const char* text : {"+1$", "You win!"})
            scene.CreateObject("Label").AddComponent<TextLabel>(text);

        sparks = &scene.CreateObject("Sparks").AddComponent<ParticleSystem>();
        sparks->settings.looping = true;
        sparks->settings.rateOverTime = 200;
        sparks->settings.startLifetime = {10, 10};
        sparks->settings.maxParticles = 200;
        sparks->settings.gravityModifier = 0.2f;
        sparks->Play();

        auto& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        for (int i = 0; i < 16; ++i) {
            auto& panel = scene.CreateObject("Panel", &canvas.transform());
            auto& rect = panel.AddComponent<RectTransform>();
            rect.SetSizeDelta({300, 90});
            rect.SetAnchoredPosition(
                {static_cast<float>(i % 3) * 320 - 320, static_cast<float>(i / 3) * 110 - 300});
            panel.AddComponent<UiImage>().SetCornerRadius(30);
            auto& text = scene.CreateObject("Text", &panel.transform());
            text.AddComponent<RectTransform>().SetSizeDelta({300, 90});
            counter = &text.AddComponent<UiLabel>();
            counter->SetText("Lvl " + std::to_string(i + 1));
            counter->SetOutline(Color::Black(), 4);
        }
        scene.Tick(1.0f / 60.0f);  // layout, first upload, particles up to their cap
        for (int i = 0; i < 120; ++i) scene.Tick(1.0f / 60.0f);
    }
    RenderSystem& renderer() { return scene.System<RenderSystem>(); }
};

void Report(benchmark::State& state, Level& level) {
    const auto stats = level.renderer().stats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["bricks"] = static_cast<double>(stats.meshRenderers);
    state.counters["particles"] = level.sparks->particleCount();
}

// The usual frame: the wall stands, particles fly, the HUD is still.
void BM_RenderFrame_StillWall(benchmark::State& state) {
    Level level;
    for (auto _ : state) level.renderer().Draw();
    Report(state, level);
}
BENCHMARK(BM_RenderFrame_StillWall)->Unit(benchmark::kMicrosecond);

// Worst case: the wall's parent moves, so every brick's instance is written and uploaded.
void BM_RenderFrame_MovingWall(benchmark::State& state) {
    Level level;
    float x = 0;
    for (auto _ : state) {
        level.wall->transform().SetPosition({x += 0.01f, 0, 0});
        level.renderer().Draw();
    }
    Report(state, level);
}
BENCHMARK(BM_RenderFrame_MovingWall)->Unit(benchmark::kMicrosecond);

// A counter label changes every frame: the HUD is laid out again.
void BM_RenderFrame_CountingHud(benchmark::State& state) {
    Level level;
    int n = 0;
    for (auto _ : state) {
        level.counter->SetText(std::to_string(++n));
        level.renderer().Draw();
    }
    Report(state, level);
}
BENCHMARK(BM_RenderFrame_CountingHud)->Unit(benchmark::kMicrosecond);

// The same still frame through the GL backend into an offscreen window. On a software rasteriser
// this includes the drawing itself, so it is no phone figure; it shows the draw calls are real.
void BM_RenderFrame_StillWallGl(benchmark::State& state) {
    if (!Window::DisplayAvailable()) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    WindowOptions options;
    options.hidden = true;
    options.vsync = false;
    std::string error;
    auto window = Window::Open(options, error);
    auto backend = window ? GlBackend::Create(error) : nullptr;
    if (!backend) {
        state.SkipWithError(error.c_str());
        return;
    }
    {
        Level level;
        level.renderer().SetBackend(std::move(backend));
        for (auto _ : state) level.renderer().Draw();
        Report(state, level);
        level.renderer().SetBackend(nullptr);
    }
}
BENCHMARK(BM_RenderFrame_StillWallGl)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
