#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "ThreadClock.h"
#include "engine/physics/BalancedOrder.h"
#include "game_Wall.h"

namespace {

// A frame while a level's wall stands and no ball is near: the physics step and the frame's preparation for
// drawing (headless, as every frame prepares it), against one step of a raw Bullet world holding the same
// wall, the floor and the resting ball:
//   - the bricks as static bodies in the world, with Bullet's defaults, and tuned as a careful user would
//   (resting
//     objects keep their bounds instead of having them refreshed every step);
//   - the wall as one static body of a compound shape whose children share one sphere;
//   - the bricks as static objects kept out of the dynamics world, in its broadphase alone.
// Every benchmark ends by checking that its side holds the game's wall (count and pose checksum) and fails if
// not.
using wall_bench::BroadphaseWall;
using wall_bench::CompoundWall;
using wall_bench::GameWall;
using wall_bench::RawWorld;
using wall_bench::WallSides;

constexpr int kSettleSteps =
    150;  // past the load and the ball falling asleep, and the broadphase's tidying after it

void BM_StandingWall_Engine(benchmark::State& state) {
    GameWall wall(static_cast<int>(state.range(0)));
    wall.Load();
    wall.Settle();
    for (auto _ : state) wall.scene.Tick(0.02f);
    state.counters["bricks"] = wall.creator->GetTotalBrickCount();
    wall_bench::CheckSameWall(state, wall_bench::TallyOf(wall));
}
BENCHMARK(BM_StandingWall_Engine)->Apply(WallSides)->Unit(benchmark::kMicrosecond);

void RawStanding(benchmark::State& state, bool tuned) {
    RawWorld raw;
    raw.world.setForceUpdateAllAabbs(!tuned);
    for (const btVector3& cell : wall_bench::GridCells(static_cast<int>(state.range(0))))
        raw.AddBrick(raw.MakeBrick(cell));
    for (int i = 0; i < kSettleSteps; ++i) raw.Step();
    for (auto _ : state) raw.Step();
    state.counters["bricks"] = static_cast<double>(raw.bricks.size());
    wall_bench::CheckSameWall(state, raw.TallyBricks());
}

void BM_StandingWall_RawDefaults(benchmark::State& state) {
    RawStanding(state, false);
}
BENCHMARK(BM_StandingWall_RawDefaults)->Apply(WallSides)->Unit(benchmark::kMicrosecond);

void BM_StandingWall_RawTuned(benchmark::State& state) {
    RawStanding(state, true);
}
BENCHMARK(BM_StandingWall_RawTuned)->Apply(WallSides)->Unit(benchmark::kMicrosecond);

void BM_StandingWall_RawCompound(benchmark::State& state) {
    RawWorld raw;
    raw.world.setForceUpdateAllAabbs(false);
    CompoundWall wall(raw);
    wall.Build(wall_bench::GridCells(static_cast<int>(state.range(0))));
    for (int i = 0; i < kSettleSteps; ++i) raw.Step();
    for (auto _ : state) raw.Step();
    wall_bench::CheckSameWall(state, wall.TallyBricks());
}
BENCHMARK(BM_StandingWall_RawCompound)->Apply(WallSides)->Unit(benchmark::kMicrosecond);

void BM_StandingWall_RawBroadphaseOnly(benchmark::State& state) {
    RawWorld raw;
    raw.world.setForceUpdateAllAabbs(false);
    BroadphaseWall wall(raw);
    const std::vector<btVector3>& cells = wall_bench::GridCells(static_cast<int>(state.range(0)));
    std::vector<engine::Vector3> centres;
    for (const btVector3& c : cells) centres.emplace_back(c.x(), c.y(), c.z());
    wall.Build(cells, engine::BalancedOrder(centres));
    for (int i = 0; i < kSettleSteps; ++i) raw.Step();
    for (auto _ : state) raw.Step();
    wall_bench::CheckSameWall(state, wall.TallyBricks());
}
BENCHMARK(BM_StandingWall_RawBroadphaseOnly)->Apply(WallSides)->Unit(benchmark::kMicrosecond);

// The 200 frames after the resting ball falls asleep, each timed, against 200 steady frames long after (once
// whatever the physics tidies when nothing moves any more is done). An average over thousands of frames would
// hide such a spell. Frames are timed on the thread's CPU clock, less what reading the clock itself costs.
// Every run plays the same frames on a wall of its own, so a frame's own work is the same in each, while what
// the machine adds (an interrupt, the cold cache after the thread was paused: 10-30 us on a busy machine, as
// often in the steady frames as after the sleep) lands on another frame each run. So each frame counts at its
// cheapest of the five runs: a spell of work after the sleep comes back at the same frames every run and
// stays, the machine's noise does not. The benchmark fails when the dearest frame after the sleep costs more
// than kWorstOverSteady steady frames (the median steady frame).
constexpr double kWorstOverSteady = 3.0;
constexpr int kTimedFrames = 200;

double ThreadMicros() {
    return ThreadSeconds() * 1e6;
}

double ClockCost() {
    std::vector<double> reads;
    for (int i = 0; i < 101; ++i) {
        const double start = ThreadMicros();
        reads.push_back(ThreadMicros() - start);
    }
    std::sort(reads.begin(), reads.end());
    return reads[50];
}

/// Times the next frames one by one into cheapest, each kept at its cheapest of the runs so far.
void TimeFrames(GameWall& wall, std::vector<double>& cheapest) {
    const double clock = ClockCost();
    cheapest.resize(kTimedFrames, std::numeric_limits<double>::infinity());
    for (double& frame : cheapest) {
        const double start = ThreadMicros();
        wall.scene.Tick(0.02f);
        frame = std::min(frame, ThreadMicros() - start - clock);
    }
}

void BM_StandingWall_EngineWorstAfterSleep(benchmark::State& state) {
    std::vector<double> afterSleep, steady;
    for (auto _ : state) {
        GameWall wall(static_cast<int>(state.range(0)));
        wall.Load();
        wall.scene.Tick(0.02f);
        engine::Rigidbody* ball = wall.scene.Find("Ball")->GetComponent<engine::Rigidbody>();
        for (int i = 0; i < 1000 && !ball->IsSleeping(); ++i) wall.scene.Tick(0.02f);
        if (!ball->IsSleeping()) state.SkipWithError("the ball never fell asleep");
        TimeFrames(wall, afterSleep);
        for (int i = 0; i < 40000; ++i) wall.scene.Tick(0.02f);
        TimeFrames(wall, steady);
        if (!ball->IsSleeping()) state.SkipWithError("the ball woke");
    }
    const double worst = *std::max_element(afterSleep.begin(), afterSleep.end());
    std::sort(steady.begin(), steady.end());
    const double steadyFrame = steady[steady.size() / 2];
    state.counters["worst_us"] = worst;
    state.counters["steady_us"] = steadyFrame;
    state.counters["worst_over_steady"] = worst / steadyFrame;
    if (worst > kWorstOverSteady * steadyFrame)
        state.SkipWithError("a frame after the ball fell asleep cost over 3 steady frames");
}
BENCHMARK(BM_StandingWall_EngineWorstAfterSleep)
    ->Arg(64)
    ->Arg(128)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
