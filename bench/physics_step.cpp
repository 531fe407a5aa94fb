#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "physics_Wall.h"

namespace {

// One fixed step of the wall scene: a whole frame through our layer (sync, step, pose write-back, contact
// scan) against Bullet stepping the same bodies. Fixed iterations keep both on the same 5 s of simulation.
constexpr int kSteps = 250;

void BM_PhysicsStepRawBullet(benchmark::State& state) {
    physics_bench::RawWall wall;
    const uint64_t allocations = allocation_count::Total();
    for (auto _ : state) wall.world.stepSimulation(0.02f, 0, 0.02f);
    state.counters["allocs_per_step"] = static_cast<double>(allocation_count::Total() - allocations) / kSteps;
}
BENCHMARK(BM_PhysicsStepRawBullet)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kSteps)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_PhysicsStepEngine(benchmark::State& state) {
    physics_bench::EngineWall wall;
    const uint64_t allocations = allocation_count::Total();
    for (auto _ : state) wall.scene.Tick(0.02f);
    state.counters["allocs_per_step"] = static_cast<double>(allocation_count::Total() - allocations) / kSteps;
}
BENCHMARK(BM_PhysicsStepEngine)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kSteps)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// What a level load pays once: filing the freshly built wall and Bullet's first step over it.
void BM_PhysicsFirstStepAfterBuilding(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto wall = std::make_unique<physics_bench::EngineWall>(false);
        state.ResumeTiming();
        wall->scene.Tick(0.02f);
        state.PauseTiming();
        wall.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PhysicsFirstStepAfterBuilding)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
