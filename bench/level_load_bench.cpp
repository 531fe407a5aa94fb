#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/physics/BalancedOrder.h"
#include "game_Wall.h"

namespace {

// Loading a level's wall from a square picture, every pixel opaque (a 64 × 64 one is the largest a level may
// have), the previous wall of the same size standing until then: the game's wall builder with the game's
// bricks, up to the wall filed in the physics world with its first pair search done. Beside it the same
// bricks straight in Bullet, each side ending with its pair search done:
//   - static bodies in the world, the old ones removed and deleted and new ones made: one by one in grid
//   order, as a
//     user would write it, or in a balanced order with the pair search deferred to one pass; and that
//     balanced way again with the old bodies kept and re-placed, as our wall re-places its bricks;
//   - the wall as one static body of a compound shape whose children share one sphere: made afresh, or its
//   children
//     re-placed;
//   - static objects kept out of the dynamics world, filed in its broadphase alone (balanced, pair search
//   deferred):
//     made afresh, or re-placed.
// Every benchmark ends by checking that its side holds the game's wall (count and pose checksum) and fails if
// not.
using wall_bench::BroadphaseWall;
using wall_bench::CompoundWall;
using wall_bench::GameWall;
using wall_bench::RawWorld;
using wall_bench::WallSides;

void BM_LoadWall_Engine(benchmark::State& state) {
    GameWall wall(static_cast<int>(state.range(0)));
    wall.Load();
    for (auto _ : state) wall.Load();
    state.counters["bricks"] = wall.creator->GetTotalBrickCount();
    wall_bench::CheckSameWall(state, wall_bench::TallyOf(wall));
}
BENCHMARK(BM_LoadWall_Engine)->Apply(WallSides)->Unit(benchmark::kMillisecond)->UseRealTime();

// Nothing to re-use: the first level, or a wall whose every brick was knocked loose.
void BM_LoadWall_EngineFirstBuild(benchmark::State& state) {
    wall_bench::Tally ended;
    for (auto _ : state) {
        state.PauseTiming();
        auto wall = std::make_unique<GameWall>(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        wall->Load();
        state.PauseTiming();
        ended = wall_bench::TallyOf(*wall);
        wall.reset();
        state.ResumeTiming();
    }
    wall_bench::CheckSameWall(state, ended);
}
BENCHMARK(BM_LoadWall_EngineFirstBuild)->Apply(WallSides)->Unit(benchmark::kMillisecond)->UseRealTime();

std::vector<uint32_t> Balanced(const std::vector<btVector3>& cells) {
    std::vector<engine::Vector3> centres;
    for (const btVector3& c : cells) centres.emplace_back(c.x(), c.y(), c.z());
    return engine::BalancedOrder(centres);
}

enum class Raw { GridOrder, Balanced, BalancedReplaced };

void RawLoad(benchmark::State& state, Raw how) {
    const bool balanced = how != Raw::GridOrder;
    RawWorld raw;
    raw.broadphase.m_deferedcollide = balanced;
    const std::vector<btVector3>& cells = wall_bench::GridCells(static_cast<int>(state.range(0)));
    std::vector<uint32_t> order(cells.size());
    for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
    if (balanced) order = Balanced(cells);
    auto fill = [&] {
        raw.RemoveBricks();
        raw.bricks.reserve(cells.size());
        for (uint32_t i : order) raw.AddBrick(raw.MakeBrick(cells[i]));
        raw.FindPairs();
    };
    auto replace = [&] {
        raw.TakeBricksOut();
        for (size_t k = 0; k < order.size(); ++k) {
            btRigidBody& brick = *raw.bricks[k];
            brick.getWorldTransform().setOrigin(cells[order[k]]);
            raw.AddBrick(brick);
        }
        raw.FindPairs();
    };
    fill();
    for (auto _ : state) how == Raw::BalancedReplaced ? replace() : fill();
    state.counters["bricks"] = static_cast<double>(raw.bricks.size());
    wall_bench::CheckSameWall(state, raw.TallyBricks());
}

void BM_LoadWall_RawGridOrder(benchmark::State& state) {
    RawLoad(state, Raw::GridOrder);
}
BENCHMARK(BM_LoadWall_RawGridOrder)->Apply(WallSides)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadWall_RawBalancedDeferred(benchmark::State& state) {
    RawLoad(state, Raw::Balanced);
}
BENCHMARK(BM_LoadWall_RawBalancedDeferred)->Apply(WallSides)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadWall_RawBalancedDeferredReplaced(benchmark::State& state) {
    RawLoad(state, Raw::BalancedReplaced);
}
BENCHMARK(BM_LoadWall_RawBalancedDeferredReplaced)
    ->Apply(WallSides)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void CompoundLoad(benchmark::State& state, bool replace) {
    RawWorld raw;
    CompoundWall wall(raw);
    const std::vector<btVector3>& cells = wall_bench::GridCells(static_cast<int>(state.range(0)));
    wall.Build(cells);
    for (auto _ : state) replace ? wall.Replace(cells) : wall.Build(cells);
    wall_bench::CheckSameWall(state, wall.TallyBricks());
}

void BM_LoadWall_RawCompound(benchmark::State& state) {
    CompoundLoad(state, false);
}
BENCHMARK(BM_LoadWall_RawCompound)->Apply(WallSides)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadWall_RawCompoundReplaced(benchmark::State& state) {
    CompoundLoad(state, true);
}
BENCHMARK(BM_LoadWall_RawCompoundReplaced)->Apply(WallSides)->Unit(benchmark::kMillisecond)->UseRealTime();

void BroadphaseLoad(benchmark::State& state, bool replace) {
    RawWorld raw;
    BroadphaseWall wall(raw);
    const std::vector<btVector3>& cells = wall_bench::GridCells(static_cast<int>(state.range(0)));
    const std::vector<uint32_t> order = Balanced(cells);
    wall.Build(cells, order);
    for (auto _ : state) replace ? wall.Replace(cells, order) : wall.Build(cells, order);
    wall_bench::CheckSameWall(state, wall.TallyBricks());
}

void BM_LoadWall_RawBroadphaseOnly(benchmark::State& state) {
    BroadphaseLoad(state, false);
}
BENCHMARK(BM_LoadWall_RawBroadphaseOnly)->Apply(WallSides)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadWall_RawBroadphaseOnlyReplaced(benchmark::State& state) {
    BroadphaseLoad(state, true);
}
BENCHMARK(BM_LoadWall_RawBroadphaseOnlyReplaced)
    ->Apply(WallSides)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The two frames after a load, where whatever the load left undone would land: reported as the worse of the
// two. Arg 1 re-places a standing wall, 0 builds every brick afresh.
void BM_FramesAfterLoad(benchmark::State& state) {
    std::unique_ptr<GameWall> wall = std::make_unique<GameWall>(static_cast<int>(state.range(0)));
    wall->Load();
    wall->Settle();
    double worst = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (state.range(1) == 0) {
            wall = std::make_unique<GameWall>(static_cast<int>(state.range(0)));
            wall->scene.Tick(0.02f);  // the scene's first frame, before any wall
        }
        wall->Load();
        state.ResumeTiming();
        for (int frame = 0; frame < 2; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            wall->scene.Tick(0.02f);
            worst = std::max(
                worst,
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    state.counters["worst_frame_ms"] = worst;
    wall_bench::CheckSameWall(state, wall_bench::TallyOf(*wall));
}
BENCHMARK(BM_FramesAfterLoad)
    ->ArgsProduct({{64, 128}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(20);

}  // namespace
