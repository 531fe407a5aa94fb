#include <benchmark/benchmark.h>

#include "engine/core/Scene.h"
#include "toolkit/timers/TessikTimer.h"
#include "toolkit/timers/TimerUpdater.h"

namespace {

// A frame of the timer updater with N long-running timers, each with an update callback.
void BM_TimerUpdaterFrame(benchmark::State& state) {
    engine::Scene scene;
    scene.CreateObject("Timers").AddComponent<TessikGames::TimerUpdater>();
    int calls = 0;
    // The updater keeps the started timers alive.
    for (int i = 0; i < state.range(0); ++i)
        TessikGames::TessikTimer::Create(1e9f, 0.0f)->OnUpdate([&] { ++calls; });
    for (auto _ : state) scene.Tick(1.0f / 60.0f);
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_TimerUpdaterFrame)->Arg(10)->Arg(1000);

}  // namespace
