#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "physics_Wall.h"

namespace {

// One fixed step of the wall scene: a whole frame through our layer (sync, step, pose write-back, contact
// scan) against Bullet stepping the same bodies. Fixed iterations keep both on the same 5 s of simulation.
constexpr int kSteps = 250;

void StepRaw(benchmark::State& state, physics_bench::Loose loose) {
    physics_bench::RawWall wall(loose);
    const uint64_t allocations = allocation_count::Total();
    for (auto _ : state) wall.world.stepSimulation(0.02f, 0, 0.02f);
    state.counters["allocs_per_step"] = static_cast<double>(allocation_count::Total() - allocations) / kSteps;
}

void StepEngine(benchmark::State& state, physics_bench::Loose loose) {
    physics_bench::EngineWall wall(true, loose);
    const uint64_t allocations = allocation_count::Total();
    for (auto _ : state) wall.scene.Tick(0.02f);
    state.counters["allocs_per_step"] = static_cast<double>(allocation_count::Total() - allocations) / kSteps;
}

// Loose boxes: a pile resting on four points a brick.
void BM_PhysicsStepRawBullet(benchmark::State& state) {
    StepRaw(state, physics_bench::Loose::Boxes);
}
void BM_PhysicsStepEngine(benchmark::State& state) {
    StepEngine(state, physics_bench::Loose::Boxes);
}
// Loose spheres, as the game's bricks are: most pairs are a sphere on the floor or against another sphere.
void BM_PhysicsStepLooseSpheresRawBullet(benchmark::State& state) {
    StepRaw(state, physics_bench::Loose::Spheres);
}
void BM_PhysicsStepLooseSpheresEngine(benchmark::State& state) {
    StepEngine(state, physics_bench::Loose::Spheres);
}
void FixedSteps(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMicrosecond)->Iterations(kSteps)->Repetitions(5)->ReportAggregatesOnly(true);
}
BENCHMARK(BM_PhysicsStepRawBullet)->Apply(FixedSteps);
BENCHMARK(BM_PhysicsStepEngine)->Apply(FixedSteps);
BENCHMARK(BM_PhysicsStepLooseSpheresRawBullet)->Apply(FixedSteps);
BENCHMARK(BM_PhysicsStepLooseSpheresEngine)->Apply(FixedSteps);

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
