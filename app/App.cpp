#include "app/App.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "app/CommandLine.h"
#include "app/FrameTimesFile.h"
#include "app/autoplay/Autopilot.h"
#include "app/autoplay/LevelReport.h"
#include "app/autoplay/LevelTrial.h"
#include "app/autoplay/PointerRecorder.h"
#include "app/autoplay/PointerScript.h"
#include "app/content/LevelManifest.h"
#include "app/content/LevelsFolder.h"
#include "app/content/ProgressReset.h"
#include "app/scene/Analytics.h"
#include "app/scene/GameScene.h"
#include "app/scene/GameState.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/PageState.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/store/KeyValueStore.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/ui/FrameTimeOverlay.h"

namespace {

/// A line of the report: names from the folder (its path, level names) cannot forge another line.
void PrintLine(const std::string& line) {
    std::printf("%s\n", engine::Log::Printable(line).c_str());
}

/// --check-levels: every problem of the folder's levels, a line each; 0 when every entry plays. An entry
/// that reads well is also played, to see that it can end (level_trial).
int CheckLevels(const std::filesystem::path& manifestPath, const LevelManifest& manifest) {
    for (const std::string& problem : manifest.errors) PrintLine(problem);
    int broken = manifest.entryCount - static_cast<int>(manifest.levels.size());
    for (const LevelEntry& level : manifest.levels)
        if (const std::string problem = level_trial::Play(manifest, level); !problem.empty()) {
            PrintLine(manifestPath.string() + ": level " + std::to_string(level.place + 1) + " (\"" +
                      level.name + "\"): " + problem);
            ++broken;
        }
    if (broken == 0 && manifest.errors.empty()) {
        PrintLine(manifestPath.string() + ": all " + std::to_string(manifest.entryCount) +
                  " levels can be played");
        return 0;
    }
    PrintLine(manifestPath.string() + ": " + std::to_string(broken) + " of " +
              std::to_string(manifest.entryCount) + " levels cannot be played");
    return 1;
}

/// A trial of another levels folder keeps its progress apart from the player's: in the per-user folder,
/// under a name made of the folder's own and a digest of where it is, so two trial folders of the same
/// name never share a save either.
std::filesystem::path TrialDataFolder(const std::filesystem::path& playerFolder,
                                      const std::filesystem::path& levels) {
    std::error_code error;
    std::filesystem::path where = std::filesystem::weakly_canonical(levels, error);
    if (error) where = std::filesystem::absolute(levels, error);
    std::string name;
    for (char c : where.filename().string())
        name += std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ? c : '_';
    uint64_t digest = 14695981039346656037ull;  // FNV-1a: the same folder gets the same save on every build
    for (char c : where.string()) digest = (digest ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(digest));
    return playerFolder / "levels-dir" / (name.substr(0, 64) + "-" + hex);
}

/// Stops a run that plays a number of levels once they have ended, and a level that nobody
/// finishes: that one must not hold the run forever, nor pass for a finished run.
class LevelBudget {
public:
    LevelBudget(const LevelReport& report, int levels) : report_(report), levels_(levels) {}

    /// Asked after each frame; false once the run is over, exitCode() says how it ended.
    bool KeepPlaying() {
        if (report_.levelsEnded() != ended_) {
            ended_ = report_.levelsEnded();
            levelFrames_ = 0;
        } else if (++levelFrames_ >= kFramesPerLevel) {
            std::fprintf(stderr, "wallop: level index %d did not end within %d frames; stopping\n",
                         LevelManager::Instance()->CurrentLevelIndex(), kFramesPerLevel);
            exitCode_ = 1;
            return false;
        }
        return ended_ < levels_;
    }
    int exitCode() const { return exitCode_; }

private:
    static constexpr int kFramesPerLevel = level_trial::kFramesPerLevel;
    const LevelReport& report_;
    int levels_;
    int ended_ = 0;
    int levelFrames_ = 0;
    int exitCode_ = 0;
};

/// Everything one run of the game holds, from the store to the window, for as long as it plays:
/// on the desktop the frames run inside Start; in the browser the page runs them after Start has
/// returned, and the run lives until its last frame.
class GameRun {
public:
    /// Returns the process exit code (in the browser, that of the start: the page plays on).
    static int Start(const AppOptions& options, LevelManifest manifest,
                     const std::filesystem::path& dataFolder) {
        auto run = std::make_shared<GameRun>(options, std::move(manifest));
        if (const int failed = run->Build(dataFolder)) return failed;
        if (options.headless) return run->PlayHeadless();
        if (const int failed = run->OpenWindow()) return failed;
        engine::RunUntilDone(
            [run] { return run->loop_->Frame(); },
            [run] { run->exitCode_ = engine::ReportRunEnded(run->End(run->loop_->Finish())); });
        return run->exitCode_;
    }

    GameRun(const AppOptions& options, LevelManifest manifest)
        : options_(options), manifest_(std::move(manifest)) {}
    ~GameRun() { engine::PublishPageState(nullptr); }

private:
    int Build(const std::filesystem::path& dataFolder) {
        std::string error;
        store_.Open(dataFolder);

        scene_.screen() = {options_.width, options_.height};
        scene_.time().SetTargetFrameRate(60);
        // Sound: recorded when asked, else played on the device in a window; headless, muted and
        // screenshot runs open none.
        auto& audio = scene_.System<engine::Audio>();
        if (!options_.recordAudio.empty()) {
            if (!audio.RecordTo(options_.recordAudio, error)) {
                std::fprintf(stderr, "wallop: %s\n", error.c_str());
                return 1;
            }
        } else if (!options_.headless && !options_.mute && options_.screenshot.empty()) {
            audio.OpenDevice();
        }
        refs_ = BuildGameScene(scene_, manifest_);
        // Progression events go to the data folder, beside the saved game.
        BuildAnalytics(scene_, *GameManager::Instance(), dataFolder);
        if (options_.level) LevelManager::Instance()->SetCurrentLevelIndex(*options_.level);
        if (options_.frameOverlay) scene_.FindObjectOfType<FrameTimeOverlay>()->SetShown(true);

        // What drives the player's pointer besides a finger: the autopilot or a script.
        if (options_.autoplay)
            driver_ = std::make_unique<Autopilot>(scene_, refs_, options_.seed.value_or(0), options_.spend);
        if (!options_.script.empty()) {
            auto script = std::make_unique<PointerScript>(PointerScript::Load(options_.script, error));
            if (!error.empty()) {
                std::fprintf(stderr, "wallop: %s\n", error.c_str());
                return 1;
            }
            script->Attach(scene_);
            driver_ = std::move(script);
        }
        if (!options_.record.empty()) {
            const std::string header =
                "wallop pointer script recorded with --seed " +
                (options_.seed ? std::to_string(*options_.seed) : std::string("(none)")) + " --level " +
                std::to_string(LevelManager::Instance()->CurrentLevelIndex()) + " --window " +
                std::to_string(options_.width) + "x" + std::to_string(options_.height) +
                "; replay it with the same flags and --script";
            recorder_ = PointerRecorder::Open(options_.record, header, driver_.get(), error);
            if (!recorder_) {
                std::fprintf(stderr, "wallop: %s\n", error.c_str());
                return 1;
            }
        }
        engine::PublishPageState([this] { return DescribeGameState(scene_); });
        if (!options_.frameTimes.empty()) {
            frameTimes_ = FrameTimesFile::Open(options_.frameTimes, error);
            if (!frameTimes_) {
                std::fprintf(stderr, "wallop: %s\n", error.c_str());
                return 1;
            }
            scene_.SetFrameCostListener(frameTimes_.get());
        }
        if (options_.levels > 0) {
            auto& report = scene_.CreateObject("Level Report").AddComponent<LevelReport>();
            report._refs = refs_;
            budget_.emplace(report, options_.levels);
        }
        return 0;
    }

    engine::InputSource* input() const { return recorder_ ? recorder_.get() : driver_.get(); }

    int PlayHeadless() {
        scene_.System<engine::RenderSystem>().SetPreparing(false);  // nothing is drawn: no frame is prepared
        scene_.SetInputSource(input());
        int exitCode = 0;
        if (budget_) {
            do {
                scene_.Tick(1.0f / 60.0f);
                if (store_.get()) store_.get()->RetryKeptWrites();
            } while (budget_->KeepPlaying());
            exitCode = budget_->exitCode();
            const int finished = engine::RunHeadless(scene_, 0, 1.0f / 60.0f, store_.get());
            if (exitCode == 0) exitCode = finished;
        } else {
            exitCode = engine::RunHeadless(scene_, options_.frames, 1.0f / 60.0f, store_.get());
        }
        scene_.SetInputSource(nullptr);
        std::printf("%s\n", DescribeGameState(scene_).c_str());
        return CloseFrameTimes(exitCode);
    }

    int OpenWindow() {
        std::string error;
        engine::WindowOptions windowOptions;
        windowOptions.width = options_.width;
        windowOptions.height = options_.height;
        windowOptions.fullscreen = options_.fullscreen;
        windowOptions.hidden = !options_.screenshot.empty();
        window_ = engine::Window::Open(windowOptions, error);
        if (!window_) {
            std::fprintf(stderr, "wallop: %s\n", error.c_str());
            return 1;
        }
        engine::LoopSettings loop;
        loop.frames = options_.frames;
        loop.screenshot = options_.screenshot;
        loop.asFastAsPossible = options_.fast;
        loop.driver = input();
        if (budget_) loop.keepRunning = [this] { return budget_->KeepPlaying(); };
        loop_ =
            std::make_unique<engine::WindowedLoop>(scene_, *window_, std::move(loop), store_.get(), error);
        if (!error.empty()) {
            engine::Log::Error(error);
            return 1;
        }
        return 0;
    }

    /// After the last windowed frame: a run of a number of levels ends as a headless one does.
    int End(int exitCode) {
        exitCode = CloseFrameTimes(exitCode);
        if (!budget_) return exitCode;
        std::printf("%s\n", DescribeGameState(scene_).c_str());
        std::fflush(stdout);
        return exitCode != 0 ? exitCode : budget_->exitCode();
    }

    /// After the last frame: a frame-times file that could not be written in full fails the run.
    int CloseFrameTimes(int exitCode) {
        if (!frameTimes_) return exitCode;
        scene_.SetFrameCostListener(nullptr);
        std::string error;
        if (!frameTimes_->Close(error)) {
            std::fprintf(stderr, "wallop: %s\n", error.c_str());
            if (exitCode == 0) exitCode = 1;
        }
        frameTimes_.reset();
        return exitCode;
    }

    /// The store the game reads and writes while the run lives: it goes after everything else.
    struct CurrentStore {
        std::unique_ptr<engine::KeyValueStore> store;
        void Open(const std::filesystem::path& folder) {
            store = engine::KeyValueStore::Open(folder);
            engine::KeyValueStore::SetCurrent(store.get());
        }
        engine::KeyValueStore* get() const { return store.get(); }
        ~CurrentStore() { engine::KeyValueStore::SetCurrent(nullptr); }
    };

    const AppOptions options_;
    // The levels and their pictures, which the scene's levels point into.
    const LevelManifest manifest_;
    int exitCode_ = 0;
    // Taken down in the reverse order: the window's GL context before the scene that drew into it.
    CurrentStore store_;
    engine::Scene scene_;
    GameSceneRefs refs_;
    std::unique_ptr<engine::InputSource> driver_;
    std::unique_ptr<engine::InputSource> recorder_;
    std::optional<LevelBudget> budget_;
    std::unique_ptr<FrameTimesFile> frameTimes_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::WindowedLoop> loop_;
};

}  // namespace

int RunApp(const AppOptions& options) {
    if (options.resetProgress) {
        std::string error;
        const std::filesystem::path dataFolder = engine::ResolveDataFolder(options.dataDir, error);
        if (dataFolder.empty()) {
            std::fprintf(stderr, "wallop: %s\n", error.c_str());
            return 1;
        }
        return ResetProgress(dataFolder);
    }
    const std::filesystem::path levelsFolder =
        options.levelsDir.empty() ? InstalledLevelsFolder() : options.levelsDir;
    if (levelsFolder.empty()) {
        std::fprintf(
            stderr,
            "wallop: the game's levels (assets/levels) are not beside it; name a folder with --levels-dir\n");
        return 1;
    }
    const std::filesystem::path manifestPath = levelsFolder / LevelManifest::kFileName;
    LevelManifest manifest = LevelManifest::Load(manifestPath);
    if (options.checkLevels) return CheckLevels(manifestPath, manifest);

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
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }

    std::string error;
    std::filesystem::path dataFolder = engine::ResolveDataFolder(options.dataDir, error);
    if (!dataFolder.empty() && options.dataDir.empty() && !options.levelsDir.empty()) {
        dataFolder = engine::ResolveDataFolder(TrialDataFolder(dataFolder, options.levelsDir), error);
        if (!dataFolder.empty())
            engine::Log::Info("Levels of " + options.levelsDir.string() + ": this trial saves to " +
                              dataFolder.string() +
                              ", apart from the player's game (--data-dir names another)");
    }
    if (dataFolder.empty()) {
        std::fprintf(stderr, "wallop: %s\n", error.c_str());
        return 1;
    }
    for (const std::string& problem : manifest.errors) engine::Log::Error(problem);
    if (manifest.levels.empty()) {
        std::fprintf(stderr, "wallop: no level can be played; see the lines above\n");
        return 1;
    }

    return GameRun::Start(options, std::move(manifest), dataFolder);
}
