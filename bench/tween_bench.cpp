#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Playing float tweens, endlessly looping so the count stays put.
void BM_TweenPlayingFloats(benchmark::State& state) {
    engine::Scene scene;
    std::vector<float> values(static_cast<size_t>(state.range(0)), 0.0f);
    for (float& v : values)
        engine::Tweens::To<float>(
            scene, [&v] { return v; }, [&v](const float& x) { v = x; }, 1.0f, 1.0f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    for (auto _ : state) scene.Tick(kFrame);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenPlayingFloats)->Arg(1000)->Arg(10000);

// Paused and kept-finished tweens must cost nothing per frame: compare with an empty scene.
void BM_TweenIdle(benchmark::State& state) {
    engine::Scene scene;
    float v = 0.0f;
    for (int i = 0; i < state.range(0); ++i)
        engine::Tweens::To<float>(
            scene, [&v] { return v; }, [&v](const float& x) { v = x; }, 1.0f, 1.0f)
            .Pause();
    for (auto _ : state) scene.Tick(kFrame);
}
BENCHMARK(BM_TweenIdle)->Arg(0)->Arg(10000);

// A wall's worth of bricks moving at once, through the transform shortcut.
void BM_TweenMoveBricks(benchmark::State& state) {
    engine::Scene scene;
    engine::GameObject& wall = scene.CreateObject("wall");
    for (int i = 0; i < 4096; ++i) {
        engine::Transform& brick = scene.CreateObject("brick", &wall.transform()).transform();
        engine::Tweens::LocalMoveTo(brick, glm::vec3(0, 1, 0), 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (auto _ : state) scene.Tick(kFrame);
}
BENCHMARK(BM_TweenMoveBricks)->Unit(benchmark::kMicrosecond);

// Making a burst of short tweens and letting them finish and be freed.
void BM_TweenBurst(benchmark::State& state) {
    engine::Scene scene;
    float v = 0.0f;
    for (auto _ : state) {
        for (int i = 0; i < 256; ++i)
            engine::Tweens::To<float>(
                scene, [&v] { return v; }, [&v](const float& x) { v = x; }, 1.0f, 0.01f);
        scene.Tick(kFrame);
    }
    benchmark::DoNotOptimize(v);
    state.SetItemsProcessed(state.iterations() * 256);
}
BENCHMARK(BM_TweenBurst);

// A sequence of eight steps per object, 500 objects.
void BM_TweenSequences(benchmark::State& state) {
    engine::Scene scene;
    std::vector<float> values(500, 0.0f);
    for (float& v : values) {
        engine::SequenceHandle sequence = engine::Tweens::Sequence(scene).SetLoops(-1);
        for (int k = 0; k < 8; ++k)
            sequence.Append(engine::Tweens::To<float>(
                scene, [&v] { return v; }, [&v](const float& x) { v = x; }, static_cast<float>(k), 0.1f));
    }
    for (auto _ : state) scene.Tick(kFrame);
}
BENCHMARK(BM_TweenSequences)->Unit(benchmark::kMicrosecond);

}  // namespace
