#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "app/autoplay/Autopilot.h"
#include "app/content/LevelManifest.h"
#include "app/scene/GameScene.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/Texture.h"
#include "engine/store/KeyValueStore.h"
#include "game/player/PlayerDemolishScoreManager.h"

namespace {

// The autopilot playing headless, as `--headless --autoplay` does: how much game time a real
// second simulates, and the cost of a frame while balls blast the largest shipped wall.
struct Run {
    explicit Run(int levelIndex) {
        folder = std::filesystem::temp_directory_path() / "wallop-bench-autoplay";
        std::filesystem::remove_all(folder);
        store = engine::KeyValueStore::Open(folder);
        engine::KeyValueStore::SetCurrent(store.get());
        (void)store->SetInt("CurrentLevel", levelIndex);
        engine::Random::Seed(3);
        refs = BuildGameScene(scene, Manifest());
        pilot = std::make_unique<Autopilot>(scene, refs);
        scene.SetInputSource(pilot.get());
    }
    ~Run() {
        scene.SetInputSource(nullptr);
        engine::KeyValueStore::SetCurrent(nullptr);
    }
    static const LevelManifest& Manifest() {
        static const LevelManifest manifest = LevelManifest::Load(WALLOP_ASSETS_DIR "/levels/levels.json");
        return manifest;
    }
    static int LargestLevel() {
        const auto& levels = Manifest().levels;
        const auto it = std::max_element(levels.begin(), levels.end(), [](const LevelEntry& a, const LevelEntry& b) {
            return a.picture->width() * a.picture->height() < b.picture->width() * b.picture->height();
        });
        return static_cast<int>(it - levels.begin());
    }

    std::filesystem::path folder;
    std::unique_ptr<engine::KeyValueStore> store;
    engine::Scene scene;
    GameSceneRefs refs;
    std::unique_ptr<Autopilot> pilot;
};

constexpr float kStep = 1.0f / 60.0f;

void BM_AutoplayGameSecondsPerRealSecond(benchmark::State& state) {
    for (auto _ : state) {
        Run run(0);
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < 60 * 60; ++frame) run.scene.Tick(kStep);  // one minute of play
        const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["game_s_per_real_s"] = run.scene.time().timeAsDouble() / real;
    }
}
BENCHMARK(BM_AutoplayGameSecondsPerRealSecond)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_AutoplayFrameDuringBlastsOnTheLargestWall(benchmark::State& state) {
    for (auto _ : state) {
        Run run(Run::LargestLevel());
        std::vector<double> blastFrames;
        int bricks = 0;
        for (int frame = 0; frame < 60 * 45; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            run.scene.Tick(kStep);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            const int now = run.refs.playerBricks->GetDemolishedBrickCount() + run.refs.botBricks->GetDemolishedBrickCount();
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

}  // namespace
