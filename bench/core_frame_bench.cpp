#include <benchmark/benchmark.h>

#include "engine/core/Scene.h"

namespace {

struct Idle final : engine::Component {
    int value = 0;
};

// A standing brick must cost nothing per frame: 5,000 idle components against an empty scene.
void BM_FrameEmptyScene(benchmark::State& state) {
    engine::Scene scene;
    for (auto _ : state) scene.Tick(1.0f / 60.0f);
}
BENCHMARK(BM_FrameEmptyScene);

void BM_FrameIdleComponents(benchmark::State& state) {
    engine::Scene scene;
    for (int i = 0; i < 5000; ++i) scene.CreateObject("idle").AddComponent<Idle>();
    for (auto _ : state) scene.Tick(1.0f / 60.0f);
}
BENCHMARK(BM_FrameIdleComponents);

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
