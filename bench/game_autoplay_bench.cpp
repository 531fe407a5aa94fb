#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "AllocationCount.h"
#include "AutoplayRun.h"
#include "ThreadClock.h"
#include "app/autoplay/LevelReport.h"
#include "app/content/LevelManifest.h"
#include "app/scene/GameScene.h"
#include "engine/core/Scene.h"
#include "engine/render/Texture.h"
#include "game/player/PlayerDemolishScoreManager.h"

namespace {

// The autopilot playing headless, as `--headless --autoplay` does: how much game time a second of CPU
// simulates, on the first shipped level and on square walls of 64 (the largest a level may have) and 128
// bricks a side, and the cost of a frame while balls blast the largest shipped wall.
using autoplay_run::kSteadyFrom;
using autoplay_run::kStep;
using autoplay_run::Run;
using autoplay_run::Shipped;
using autoplay_run::SquareWall;

int LargestShippedLevel() {
    const auto& levels = Shipped().levels;
    const auto it =
        std::max_element(levels.begin(), levels.end(), [](const LevelEntry& a, const LevelEntry& b) {
            return a.picture->width() * a.picture->height() < b.picture->width() * b.picture->height();
        });
    return it->place;
}

// Arg 0 plays the first shipped level; any other, a square wall of that side. The second argument 1 prepares
// every frame for drawing as a window would, as headless runs did before they skipped it.
void BM_AutoplayGameSecondsPerCpuSecond(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Run run(side == 0 ? Shipped() : SquareWall(side), 0, state.range(1) != 0);
        const double start = ThreadSeconds();
        uint64_t allocations = 0;
        for (int frame = 0; frame < 60 * 60; ++frame) {  // one minute of play
            if (frame == kSteadyFrom) allocations = allocation_count::Total();
            run.scene.Tick(kStep);
        }
        allocations = allocation_count::Total() - allocations;
        const double cpu = ThreadSeconds() - start;
        state.counters["allocs_per_frame"] = static_cast<double>(allocations) / (60 * 60 - kSteadyFrom);
        state.counters["game_s_per_cpu_s"] = run.scene.time().timeAsDouble() / cpu;
        state.counters["bricks_down"] =
            run.refs.playerBricks->GetDemolishedBrickCount() + run.refs.botBricks->GetDemolishedBrickCount();
    }
}
BENCHMARK(BM_AutoplayGameSecondsPerCpuSecond)
    ->ArgsProduct({{0, 64, 128}, {0, 1}})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

void BM_AutoplayFrameDuringBlastsOnTheLargestWall(benchmark::State& state) {
    for (auto _ : state) {
        Run run(Shipped(), LargestShippedLevel(), true);  // frames as a window shows them
        std::vector<double> blastFrames;
        int bricks = 0;
        for (int frame = 0; frame < 60 * 45; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            run.scene.Tick(kStep);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            const int now = run.refs.playerBricks->GetDemolishedBrickCount() +
                            run.refs.botBricks->GetDemolishedBrickCount();
            // A blast frame and the second after it, while the loose bricks fall.
            if (now != bricks || !blastFrames.empty()) blastFrames.push_back(ms);
            bricks = now;
        }
        std::sort(blastFrames.begin(), blastFrames.end());
        if (blastFrames.empty()) continue;
        state.counters["median_ms"] = blastFrames[blastFrames.size() / 2];
        state.counters["p99_ms"] = blastFrames[blastFrames.size() * 99 / 100];
        state.counters["frames"] = static_cast<double>(blastFrames.size());
    }
}
BENCHMARK(BM_AutoplayFrameDuringBlastsOnTheLargestWall)->Iterations(1)->Unit(benchmark::kMillisecond);

// What --frame-times shows, over 20 levels the autopilot plays against the bot on one wall (played again and
// again): the CPU milliseconds of each whole frame (update, physics and drawing), every frame prepared for
// drawing as a window's is. Arg 0 is the largest shipped wall; any other, a square wall of that side with
// some 200 bricks to knock down (the share a level asks for, in whole percent), so that a level lasts a
// minute or two as a shipped one does.
const LevelManifest& LargestShippedAlone() {
    static const LevelManifest manifest = [] {
        LevelManifest one;
        one.levels.push_back(Shipped().levels[static_cast<size_t>(LargestShippedLevel())]);
        one.levels[0].place = 0;
        one.entryCount = 1;
        return one;
    }();
    return manifest;
}

struct FrameTotals final : engine::FrameCostListener {
    void FrameEnded(uint64_t, double, const engine::FrameCost& cost) override {
        ms.push_back(cost.updateMs + cost.physicsMs + cost.drawingMs);
    }
    std::vector<double> ms;
};

void BM_AutoplayFrameTimesOverTwentyLevels(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const int percent = std::max(1, static_cast<int>(std::lround(200.0 * 100.0 / (side * side))));
        Run run(side == 0 ? LargestShippedAlone() : SquareWall(side, percent), 0, true);
        std::FILE* quiet = std::fopen("/dev/null", "w");
        auto& report = run.scene.CreateObject("Level Report").AddComponent<LevelReport>();
        report._refs = run.refs;
        report._out = quiet;
        FrameTotals frames;
        run.scene.SetFrameCostListener(&frames);
        constexpr int kLevels = 20, kMostFrames = 20 * 60 * 600;
        while (report.levelsEnded() < kLevels && static_cast<int>(frames.ms.size()) < kMostFrames)
            run.scene.Tick(kStep);
        run.scene.SetFrameCostListener(nullptr);
        std::fclose(quiet);
        if (report.levelsEnded() < kLevels) state.SkipWithError("the levels did not end");
        // The first frame starts the game (its first wall built from nothing); the worst of play comes after.
        state.counters["first_ms"] = frames.ms.front();
        state.counters["worst_after_first_ms"] = *std::max_element(frames.ms.begin() + 1, frames.ms.end());
        std::sort(frames.ms.begin(), frames.ms.end());
        state.counters["p50_ms"] = frames.ms[frames.ms.size() / 2];
        state.counters["p99_ms"] = frames.ms[frames.ms.size() * 99 / 100];
        state.counters["worst_ms"] = frames.ms.back();
        state.counters["frames"] = static_cast<double>(frames.ms.size());
    }
}
BENCHMARK(BM_AutoplayFrameTimesOverTwentyLevels)
    ->Arg(0)
    ->Arg(64)
    ->Arg(128)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
