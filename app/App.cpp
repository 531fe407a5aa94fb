/*
 * Runs one session of the game from parsed options and returns the process exit code. Control goes
 * from the levels folder and its manifest to the data folder, the store, the scene and then one of
 * two loops, headless or windowed. Pointer input comes from at most one driver, an autopilot or a
 * script, which a recorder may wrap before the loop sees it. The steps depend on their order: the
 * store is made current before the scene is built, and the scene is gone before the store is
 * withdrawn.
 */
#include "app/App.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/CommandLine.h"
#include "app/autoplay/Autopilot.h"
#include "app/autoplay/LevelReport.h"
#include "app/autoplay/PointerRecorder.h"
#include "app/autoplay/PointerScript.h"
#include "app/content/LevelManifest.h"
#include "app/content/LevelsFolder.h"
#include "app/scene/Analytics.h"
#include "app/scene/GameScene.h"
#include "app/scene/GameState.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/Window.h"
#include "engine/store/KeyValueStore.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"

namespace {

/// --check-levels: every problem of the folder's levels, a line each; 0 when every entry plays.
int CheckLevels(const std::filesystem::path& manifestPath, const LevelManifest& manifest) {
    for (const std::string& problem : manifest.errors) std::printf("%s\n", problem.c_str());
    // Entries that did not make it into the playable list: with 12 entries and 10 levels loaded,
    // broken is 2.
    const int broken = manifest.entryCount - static_cast<int>(manifest.levels.size());
    // The verdict rests on the error list and not on the broken count, so a manifest that reports
    // a problem without losing an entry still ends with exit code 1.
    if (manifest.errors.empty()) {
        std::printf("%s: all %d levels can be played\n", manifestPath.string().c_str(), manifest.entryCount);
        return 0;
    }
    std::printf("%s: %d of %d levels cannot be played\n", manifestPath.string().c_str(), broken, manifest.entryCount);
    return 1;
}

}  // namespace

int RunApp(const AppOptions& options) {
    const std::filesystem::path levelsFolder = options.levelsDir.empty() ? InstalledLevelsFolder() : options.levelsDir;
    if (levelsFolder.empty()) {
        std::fprintf(stderr, "wallop: the game's levels (assets/levels) are not beside it; name a folder with --levels-dir\n");
        return 1;
    }
    const std::filesystem::path manifestPath = levelsFolder / LevelManifest::kFileName;
    const LevelManifest manifest = LevelManifest::Load(manifestPath);
    // Checking ends the run before a display, a data folder or a store is needed, so it also works
    // where the game itself could not start.
    if (options.checkLevels) return CheckLevels(manifestPath, manifest);

    // Seeding comes before the scene is built, so random draws made while building it fall under
    // the seed too.
    if (options.seed) engine::Random::Seed(*options.seed);

    // Pictures need no screen: with no display the offscreen driver draws them.
    const bool screenshot = !options.screenshot.empty();
    if (!options.headless && !engine::Window::DisplayAvailable()) {
        if (!screenshot) {
            std::fprintf(stderr,
                         "wallop: no display to open a window on (DISPLAY is not set); run with --headless, "
                         "or under a virtual display: xvfb-run -a wallop\n");
            return 1;
        }
        // The last argument 0 keeps a driver that the user has already set in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }

    // One error text serves the data folder, the script, the recorder and the window in turn; a
    // failure that fills it ends the run, so the next step can use it again.
    std::string error;
    const std::filesystem::path dataFolder = engine::ResolveDataFolder(options.dataDir, error);
    if (dataFolder.empty()) {
        std::fprintf(stderr, "wallop: %s\n", error.c_str());
        return 1;
    }
    // Broken levels are reported but do not stop the run as long as one playable level is left.
    for (const std::string& problem : manifest.errors) engine::Log::Error(problem);
    if (manifest.levels.empty()) {
        std::fprintf(stderr, "wallop: no level can be played; see the lines above\n");
        return 1;
    }

    std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::Open(dataFolder);
    engine::KeyValueStore::SetCurrent(store.get());

    // The inner block makes the scene, the driver and the recorder end while the store still
    // exists.
    int exitCode = 0;
    {
        engine::Scene scene;
        scene.screen() = {options.width, options.height};
        // The same rate as the headless step of 1/60 second.
        scene.time().SetTargetFrameRate(60);
        const GameSceneRefs refs = BuildGameScene(scene, manifest);
        // Progression events go to the data folder, beside the saved game.
        BuildAnalytics(scene, *GameManager::Instance(), dataFolder);
        // The command line limits this index to kMaxLevelIndex, not to the number of levels in the
        // manifest. It is set before the recording header is written, because the header quotes
        // the current index.
        if (options.level) LevelManager::Instance()->SetCurrentLevelIndex(*options.level);

        // What drives the player's pointer besides a finger: the autopilot or a script.
        std::unique_ptr<engine::InputSource> driver;
        // The autopilot takes its own seed, so without --seed it starts from 0 and not from a
        // random value.
        if (options.autoplay) driver = std::make_unique<Autopilot>(scene, refs, options.seed.value_or(0));
        if (!options.script.empty()) {
            auto script = std::make_unique<PointerScript>(PointerScript::Load(options.script, error));
            // Load reports failure through the error text alone, so this test relies on the text
            // being empty beforehand.
            if (!error.empty()) {
                std::fprintf(stderr, "wallop: %s\n", error.c_str());
                return 1;
            }
            // Attach belongs to PointerScript, so it is called before the pointer is moved into
            // the general InputSource type.
            script->Attach(scene);
            driver = std::move(script);
        }

        // Declared after the driver and so destroyed before it, because the recorder is given a
        // plain pointer to the driver.
        std::unique_ptr<engine::InputSource> recorder;
        if (!options.record.empty()) {
            const std::string header = "wallop pointer script recorded with --seed " +
                                       (options.seed ? std::to_string(*options.seed) : std::string("(none)")) +
                                       " --level " + std::to_string(LevelManager::Instance()->CurrentLevelIndex()) +
                                       " --window " + std::to_string(options.width) + "x" + std::to_string(options.height) +
                                       "; replay it with the same flags and --script";
            recorder = PointerRecorder::Open(options.record, header, driver.get(), error);
            if (!recorder) {
                std::fprintf(stderr, "wallop: %s\n", error.c_str());
                return 1;
            }
        }
        // A recorder takes the driver's place, having received it above. With neither, input is
        // null and the loop gets no extra source.
        engine::InputSource* input = recorder ? recorder.get() : driver.get();

        if (options.headless) {
            scene.SetInputSource(input);
            // A level count takes precedence over options.frames, which ParseCommandLine fills
            // with 600 even when --levels was given.
            if (options.levels > 0) {
                auto& report = scene.CreateObject("Level Report").AddComponent<LevelReport>();
                report._refs = refs;
                // A level that nobody finishes must not hold the run forever, nor pass for a
                // finished run: each level gets ten minutes of play at the headless step.
                constexpr int kFramesPerLevel = 60 * 600;
                int levelFrames = 0;
                int ended = 0;
                while (ended < options.levels) {
                    scene.Tick(1.0f / 60.0f);
                    // A change in the count restarts the frame budget, so the limit applies per
                    // level and not to the whole run. Without a change, the 36000th frame in a row
                    // stops the loop.
                    if (report.levelsEnded() != ended) {
                        ended = report.levelsEnded();
                        levelFrames = 0;
                    } else if (++levelFrames >= kFramesPerLevel) {
                        std::fprintf(stderr, "wallop: level index %d did not end within %d frames; stopping\n",
                                     LevelManager::Instance()->CurrentLevelIndex(), kFramesPerLevel);
                        exitCode = 1;
                        break;
                    }
                }
                // The ticking is already done, so this call asks for 0 frames and hands over the
                // store. Its result counts only if no level timed out; otherwise it could hide the
                // exit code 1.
                const int finished = engine::RunHeadless(scene, 0, 1.0f / 60.0f, store.get());
                if (exitCode == 0) exitCode = finished;
            } else {
                exitCode = engine::RunHeadless(scene, options.frames, 1.0f / 60.0f, store.get());
            }
            // The scene outlives the driver and the recorder within this block, so its pointer to
            // them is cleared first.
            scene.SetInputSource(nullptr);
            std::printf("%s\n", DescribeGameState(scene).c_str());
        } else {
            engine::WindowOptions windowOptions;
            windowOptions.width = options.width;
            windowOptions.height = options.height;
            windowOptions.fullscreen = options.fullscreen;
            // A screenshot run still opens a window to draw in, but keeps it hidden.
            windowOptions.hidden = screenshot;
            std::unique_ptr<engine::Window> window = engine::Window::Open(windowOptions, error);
            if (!window) {
                std::fprintf(stderr, "wallop: %s\n", error.c_str());
                exitCode = 1;
            } else {
                engine::LoopSettings loop;
                loop.frames = options.frames;
                loop.screenshot = options.screenshot;
                loop.driver = input;
                exitCode = engine::RunWindowed(scene, *window, loop, store.get());
            }
        }
    }
    engine::KeyValueStore::SetCurrent(nullptr);
    return exitCode;
}
