#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <variant>

#include "app/autoplay/SpendPolicy.h"

/// What the command line asked for.
struct AppOptions {
    std::filesystem::path dataDir;  // empty: the per-user folder
    std::optional<uint64_t> seed;
    bool headless = false;
    int frames = 0;  // 0: until the window closes (windowed) or kHeadlessFrames (headless)
    std::filesystem::path screenshot;
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    bool frameOverlay = false;          // show the frame-time overlay from the start (F3 toggles it)
    bool mute = false;                  // open no audio device
    std::filesystem::path recordAudio;  // empty: play the sound, if any, on the device
    bool autoplay = false;
    SpendPolicy spend = SpendPolicy::Some;  // how the autopilot shops
    std::filesystem::path script;           // empty: no script
    std::filesystem::path record;           // empty: no recording
    int levels =
        0;  // 0 runs for `frames` (or until the window closes), else until this many levels have ended
    bool fast = false;                // windowed: frames advance by the fixed step as fast as the machine can
    std::optional<int> level;         // the level index to start at instead of the stored one
    std::filesystem::path levelsDir;  // empty: the game's own levels
    bool checkLevels = false;         // check the levels in use and exit
    std::filesystem::path frameTimes;  // empty: frames are not timed
    bool resetProgress = false;        // set the saved progress aside and exit

    static constexpr int kHeadlessFrames = 600;
    /// Bounds that keep counts in range: a million levels or a billion frames is days of play.
    static constexpr int kMaxLevels = 1000000;
    static constexpr int kMaxFrames = 1000000000;
    static constexpr int kScreenshotFrames = 45;
    /// The exit code of every command line the game refuses, whatever is wrong with it.
    static constexpr int kRefusedExitCode = 2;
};

/// The options, or the exit code of a run that ends here: 0 after --help or --version,
/// AppOptions::kRefusedExitCode after a bad command line (the message is already printed).
std::variant<AppOptions, int> ParseCommandLine(int argc, char** argv);
