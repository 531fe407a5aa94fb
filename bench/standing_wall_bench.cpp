#include <benchmark/benchmark.h>

#include "game_Wall.h"

namespace {

// A frame while a level's wall stands and no ball is near: the physics step and the frame's preparation for drawing
// (headless, as every frame prepares it), against one step of a raw Bullet world holding the same static wall, the
// floor and the resting ball — with Bullet's defaults, and tuned as a careful user would (resting objects keep their
// bounds instead of having them refreshed every step).
using wall_bench::GameWall;
using wall_bench::RawWorld;
using wall_bench::WallSides;

void BM_StandingWall_Engine(benchmark::State& state) {
    GameWall wall(static_cast<int>(state.range(0)));
    wall.Load();
    wall.Settle();
    for (auto _ : state) wall.scene.Tick(0.02f);
    state.counters["bricks"] = wall.creator->GetTotalBrickCount();
}
BENCHMARK(BM_StandingWall_Engine)->Apply(WallSides)->Unit(benchmark::kMicrosecond);

void RawStanding(benchmark::State& state, bool tuned) {
    RawWorld raw;
    raw.world.setForceUpdateAllAabbs(!tuned);
    for (const btVector3& cell : wall_bench::GridCells(static_cast<int>(state.range(0)))) raw.AddBrick(raw.MakeBrick(cell));
    for (int i = 0; i < 150; ++i) raw.Step();
    for (auto _ : state) raw.Step();
    state.counters["bricks"] = static_cast<double>(raw.bricks.size());
}

void BM_StandingWall_RawDefaults(benchmark::State& state) { RawStanding(state, false); }
BENCHMARK(BM_StandingWall_RawDefaults)->Apply(WallSides)->Unit(benchmark::kMicrosecond);

void BM_StandingWall_RawTuned(benchmark::State& state) { RawStanding(state, true); }
BENCHMARK(BM_StandingWall_RawTuned)->Apply(WallSides)->Unit(benchmark::kMicrosecond);

}  // namespace
