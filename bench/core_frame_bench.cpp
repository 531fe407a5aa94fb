#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Scene.h"
#include "game/camera/ShakeableTransform.h"
#include "game/ui/VibrationManager.h"

namespace {

// A frame of 5,000 of the game's own components that work every frame (2,500 shaking transforms, each moving
// and turning its node by noise, and 2,500 haptics gates reset after every Update), run by the scene, against
// the same work written by hand: the same components called in a plain loop over an array, as a manager
// owning them would.
constexpr int kEach = 2500;

struct GameComponents {
    engine::Scene scene;
    std::vector<ShakeableTransform*> shakes;
    std::vector<VibrationManager*> gates;

    GameComponents() {
        engine::GameObject& root = scene.CreateObject("Root");
        for (int i = 0; i < kEach; ++i) {
            engine::GameObject& node = scene.CreateObject("Shaking", &root.transform());
            auto& shake = node.AddComponent<ShakeableTransform>();
            shake.recoverySpeed = 0.0f;  // shakes for good
            shake.InduceStress(0.5f);
            shakes.push_back(&shake);
            gates.push_back(
                &scene.CreateObject("Haptics", &root.transform()).AddComponent<VibrationManager>());
        }
        scene.Tick(1.0f / 60.0f);  // everything started
    }
};

void BM_FrameOfGameComponents_Scene(benchmark::State& state) {
    GameComponents game;
    for (auto _ : state) game.scene.Tick(1.0f / 60.0f);
    state.counters["components"] = static_cast<double>(game.scene.PassSize(engine::FramePass::Update) +
                                                       game.scene.PassSize(engine::FramePass::LateUpdate));
}
BENCHMARK(BM_FrameOfGameComponents_Scene)->Unit(benchmark::kMicrosecond);

void BM_FrameOfGameComponents_PlainLoop(benchmark::State& state) {
    GameComponents game;
    for (auto _ : state) {
        for (ShakeableTransform* shake : game.shakes) shake->Update();
        for (VibrationManager* gate : game.gates) gate->LateUpdate();
    }
    state.counters["components"] = static_cast<double>(game.shakes.size() + game.gates.size());
}
BENCHMARK(BM_FrameOfGameComponents_PlainLoop)->Unit(benchmark::kMicrosecond);

// A frame's fixed cost: nothing in the scene.
void BM_FrameEmptyScene(benchmark::State& state) {
    engine::Scene scene;
    for (auto _ : state) scene.Tick(1.0f / 60.0f);
}
BENCHMARK(BM_FrameEmptyScene);

struct A final : engine::Component {};
struct B final : engine::Component {
    void Awake() override { ++awakened; }
    int awakened = 0;
};
struct C final : engine::Component {
    void OnDestroy() override { ++destroyed; }
    int destroyed = 0;
};

// Building and destroying a wall's worth of objects (4,096, three components each).
void BM_BuildAndDestroy4096(benchmark::State& state) {
    engine::Scene scene;
    for (auto _ : state) {
        engine::GameObject& root = scene.Instantiate([](engine::Scene& s) -> engine::GameObject& {
            engine::GameObject& wall = s.CreateObject("wall");
            for (int i = 0; i < 4096; ++i) {
                engine::GameObject& brick = s.CreateObject("brick", &wall.transform());
                brick.AddComponent<A>();
                brick.AddComponent<B>();
                brick.AddComponent<C>();
            }
            return wall;
        });
        scene.DestroyImmediate(&root);
    }
}
BENCHMARK(BM_BuildAndDestroy4096)->Unit(benchmark::kMillisecond);

}  // namespace
