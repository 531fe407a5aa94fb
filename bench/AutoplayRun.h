#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "app/autoplay/Autopilot.h"
#include "app/content/LevelManifest.h"
#include "app/scene/GameScene.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/store/KeyValueStore.h"

// The autopilot playing the game's own scene headless, as `--headless --autoplay` does, over a store of its
// own: what the autoplay benchmarks time and the steady-play test counts allocations over.
namespace autoplay_run {

struct Run {
    /// Headless, as `--headless` runs: frames are not prepared for drawing, unless asked.
    Run(const LevelManifest& manifest, int levelIndex, bool preparing = false) {
        folder.path =
            std::filesystem::temp_directory_path() / ("wallop-autoplay-run-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder.path);
        store = engine::KeyValueStore::Open(folder.path);
        engine::KeyValueStore::SetCurrent(store.get());
        (void)store->SetInt("CurrentLevel", levelIndex);
        engine::Random::Seed(3);
        refs = BuildGameScene(scene, manifest);
        pilot = std::make_unique<Autopilot>(scene, refs);
        scene.SetInputSource(pilot.get());
        scene.System<engine::RenderSystem>().SetPreparing(preparing);
    }
    ~Run() {
        scene.SetInputSource(nullptr);
        engine::KeyValueStore::SetCurrent(nullptr);
    }

    /// Declared first, so it goes last, after the store.
    struct Folder {
        std::filesystem::path path;
        ~Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    } folder;
    std::unique_ptr<engine::KeyValueStore> store;
    engine::Scene scene;
    GameSceneRefs refs;
    std::unique_ptr<Autopilot> pilot;
};

inline const LevelManifest& Shipped() {
    static const LevelManifest manifest = LevelManifest::Load(WALLOP_ASSETS_DIR "/levels/levels.json");
    return manifest;
}

/// One level, against the bot, whose wall is a square picture of side × side bricks in bands of colour,
/// standing where the shipped walls stand; at 64 and more it lasts more than a minute.
inline const LevelManifest& SquareWall(int side, int percent = 100) {
    static std::vector<std::unique_ptr<LevelManifest>> made;
    for (const auto& manifest : made)
        if (manifest->levels[0].picture->width() == side && manifest->levels[0].percent == percent)
            return *manifest;
    auto picture = std::make_shared<engine::Texture>(side, side, engine::Color::White());
    for (int x = 0; x < side; ++x)
        for (int y = 0; y < side; ++y)
            picture->SetPixel(x, y, {0.3f + 0.1f * static_cast<float>(y % 7), 0.4f, 0.6f, 1});
    auto manifest = std::make_unique<LevelManifest>();
    LevelEntry entry;
    entry.name = "Square";
    entry.picture = picture;
    entry.bot = true;
    entry.percent = percent;
    entry.wall = Shipped().levels[0].wall;
    entry.basket = entry.wall + glm::vec3(1, 1.2f + static_cast<float>(side) * 0.25f, 0);
    manifest->levels.push_back(entry);
    manifest->entryCount = 1;
    made.push_back(std::move(manifest));
    return *made.back();
}

/// The first frames of a run: the menu, the level's first throws and the pools and lists filling to the
/// most that play at once. Frames from here on are steady play.
constexpr int kSteadyFrom = 60 * 10;
constexpr float kStep = 1.0f / 60.0f;

}  // namespace autoplay_run
