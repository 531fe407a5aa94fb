/*
 * Turns argv into an AppOptions, or into an exit code when the run ends at the command line. CLI11
 * writes most values straight into the struct and runs each option's check while parsing. The
 * seed, level, spend and window texts or numbers go to locals first, since they need converting or
 * need "not given" told apart from a value. After the parse come the steps that look at more than
 * one option: the record and script clash, then the frame count that depends on the mode.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "game/flow/LevelManager.h"

namespace {

// "540x960" → (540, 960); sizes from 1 to 16384.
std::string ParseWindowSize(const std::string& text, AppOptions& options) {
    // Five digits at most keep stoi within int: 99999 converts and is then refused by the range
    // check. The whole text has to match, so "540x960px" fails here.
    static const std::regex pattern(R"((\d{1,5})[xX](\d{1,5}))");
    std::smatch match;
    if (!std::regex_match(text, match, pattern))
        return "expected WIDTHxHEIGHT such as 540x960, got '" + text + "'";
    const int w = std::stoi(match[1]), h = std::stoi(match[2]);
    if (w < 1 || h < 1 || w > 16384 || h > 16384) return "sizes go from 1 to 16384, got '" + text + "'";
    // Set only once both numbers have passed, so a refused text leaves the default size. As with
    // the CLI11 checks below, an empty string means success.
    options.width = w;
    options.height = h;
    return {};
}

/// Accepts a whole number written in plain digits from min to max; says so in words otherwise
/// (CLI11's own range message prints the bounds as 309-digit floats).
CLI::Validator WholeNumber(uint64_t min, uint64_t max, const std::string& what) {
    const std::string expected = "expected " + what + " (a whole number from " + std::to_string(min) +
                                 " to " + std::to_string(max) + ")";
    // The lambda captures by copy because it runs during parse, long after this function's locals
    // are gone.
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            uint64_t value = 0;
            const char* end = text.data() + text.size();
            // For an unsigned value from_chars takes no sign, space or 0x prefix, so "-1" is an
            // error instead of wrapping round to a huge number. "12x" yields 12 but stops before
            // the x, which the comparison with end catches, and a number too big for 64 bits sets
            // error.
            const auto [stop, error] = std::from_chars(text.data(), end, value);
            if (text.empty() || error != std::errc() || stop != end || value < min || value > max)
                return expected + ", got '" + text + "'";
            return {};
        },
        "N");
}

// Exact, lower-case names only. Both the --spend check and the final conversion go through here,
// so they accept the same words.
std::optional<SpendPolicy> SpendPolicyNamed(const std::string& name) {
    if (name == "none") return SpendPolicy::None;
    if (name == "some") return SpendPolicy::Some;
    if (name == "all") return SpendPolicy::All;
    return std::nullopt;
}

/// Whether two paths name one file: recording onto the script being replayed would wipe it out.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    // Sees through links, but fails when a file does not exist, as a new recording usually
    // doesn't. The canonical paths below cover that case, since weakly_canonical allows a missing
    // tail. Each successful call clears error, so a failure here does not count against them.
    if (std::filesystem::equivalent(a, b, error)) return true;
    const std::filesystem::path left = std::filesystem::weakly_canonical(a, error);
    if (error) return false;
    const std::filesystem::path right = std::filesystem::weakly_canonical(b, error);
    return !error && left == right;
}

}  // namespace

std::variant<AppOptions, int> ParseCommandLine(int argc, char** argv) {
    // CLI11 holds references to these fields and to the locals below until parse fills them, so
    // they must stay alive and in place until then.
    AppOptions options;
    CLI::App app{"Wallop: knock the bricks off the wall before the bot does."};
    app.set_version_flag("--version", std::string("wallop ") + WALLOP_VERSION);
    app.add_option(
           "--data-dir", options.dataDir,
           "Folder for the saved game (default: $XDG_DATA_HOME/wallop, that is ~/.local/share/wallop)")
        ->check(CLI::Validator(
            [](std::string& text) {
                // An empty path in AppOptions stands for the per-user folder, so letting one
                // through would quietly use the player's own save.
                return text.empty() ? std::string("expected a folder, got an empty path") : std::string();
            },
            "DIR"));
    uint64_t seed = 0;
    auto* seedOption = app.add_option("--seed", seed, "Seed of the random generator, for repeatable runs")
                           ->check(WholeNumber(0, UINT64_MAX, "a seed"));
    auto* headless =
        app.add_flag("--headless", options.headless, "Run without a window or drawing, at a fixed step");
    // The least count is 1, which leaves 0 in options.frames to mean that no count was given; the
    // defaults at the end rely on it.
    auto* frames =
        app.add_option("--frames", options.frames, "Run this many frames, then exit (headless default: 600)")
            ->check(WholeNumber(1, AppOptions::kMaxFrames, "a number of frames"));
    app.add_option("--screenshot", options.screenshot, "Draw the frames (default 45), write this PNG, exit")
        ->excludes(headless);
    std::string window;
    app.add_option("--window", window, "Window size in pixels (default 540x960)")->type_name("WxH");
    app.add_flag("--fullscreen", options.fullscreen, "Start in fullscreen (F11 toggles)");
    app.add_flag("--frame-overlay", options.frameOverlay,
                 "Show frames a second and the longest frame of the last second (F3 toggles)");
    app.add_flag("--mute", options.mute, "Play no sound (the saved sound switch stays as it is)");
    // GameRun looks at this before --mute and --headless, so a recording is made even with those
    // flags.
    app.add_option("--record-audio", options.recordAudio,
                   "Write the game's sound mix to this WAV file (48 kHz stereo, along real time) instead of "
                   "playing it")
        ->type_name("FILE");
    auto* autoplay = app.add_flag("--autoplay", options.autoplay, "Let the autopilot play the player's side");
    std::string spend;
    app.add_option(
           "--spend", spend,
           "Autopilot: what it buys on the menu: none, some (now and then one upgrade; the default) or all "
           "(every raise it can afford that still changes something)")
        ->check(CLI::Validator(
            [](std::string& text) {
                return SpendPolicyNamed(text) ? std::string()
                                              : "expected none, some or all, got '" + text + "'";
            },
            "POLICY"))
        ->needs(autoplay);
    // A run has a single driver for the pointer, hence the script and the autopilot exclude each
    // other.
    app.add_option("--script", options.script, "Replay timed pointer events from this file (see the README)")
        ->check(CLI::ExistingFile)
        ->excludes(autoplay);
    app.add_option("--record", options.record,
                   "Write the session's pointer events to this file as a pointer script")
        ->check(CLI::Validator(
            [](std::string& text) {
                return text.empty() ? std::string("expected a file, got an empty path") : std::string();
            },
            "FILE"));
    // Both options decide when the run ends, so only one may be given.
    app.add_option("--levels", options.levels, "Play this many levels, a line each, then exit")
        ->check(WholeNumber(1, AppOptions::kMaxLevels, "a number of levels"))
        ->excludes(frames);
    app.add_flag("--fast", options.fast,
                 "In a window: advance frames by the fixed step as fast as the machine can, showing one now "
                 "and then")
        ->excludes(headless);
    int level = 0;
    auto* levelOption =
        app.add_option("--level", level,
                       "Start at this level index (0 is the first level) instead of the saved one")
            ->check(WholeNumber(0, LevelManager::kMaxLevelIndex, "a level index"));
    app.add_option("--levels-dir", options.levelsDir,
                   "Play the levels of this folder (its levels.json and pictures) instead of the game's own")
        ->check(CLI::Validator(
            [](std::string& text) {
                std::error_code error;
                if (text.empty()) return std::string("expected a folder, got an empty path");
                // With an error code, a path that cannot be examined counts as no folder instead
                // of throwing.
                if (!std::filesystem::is_directory(text, error))
                    return "expected a folder holding levels.json, got '" + text + "', which is not a folder";
                return std::string();
            },
            "DIR"));
    app.add_option(
           "--frame-times", options.frameTimes,
           "Write a line per frame to this file: frame, game time, CPU milliseconds of update, physics and "
           "drawing")
        ->check(CLI::Validator(
            [](std::string& text) {
                return text.empty() ? std::string("expected a file, got an empty path") : std::string();
            },
            "FILE"));
    app.add_flag(
        "--check-levels", options.checkLevels,
        "Check every level of the levels folder in use, a line per problem, then exit: 0 when all can be "
        "played, 1 otherwise");
    // RunApp acts on this first: given together with --check-levels, only the reset happens.
    app.add_flag("--reset-progress", options.resetProgress,
                 "Start over: move the saved game out of the data folder into a reset-DATE folder inside it, "
                 "without asking, say what moved, then exit");
    app.footer(
        "Exit status: 0 when the run went as asked; 1 when it could not (a file that cannot be read or "
        "written, no display, a level that never ends, levels with problems); " +
        std::to_string(AppOptions::kRefusedExitCode) + " when the command line is refused.");
    // --help and --version also leave parse as exceptions. For them exit prints the text and
    // returns 0, which tells them from a mistake.
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 gives each kind of mistake a code of its own; a caller only needs to know it was refused.
        return app.exit(e) == 0 ? 0 : AppOptions::kRefusedExitCode;
    }
    // count() tells "--seed 0" from no seed at all: the first stores 0, the second leaves the
    // optional empty and the generator unseeded by RunApp.
    if (seedOption->count()) options.seed = seed;
    if (levelOption->count()) options.level = level;
    // The dereference holds because the check has already refused every name that SpendPolicyNamed
    // does not know.
    if (!spend.empty()) options.spend = *SpendPolicyNamed(spend);
    if (!window.empty())
        if (const std::string error = ParseWindowSize(window, options); !error.empty()) {
            std::fprintf(stderr, "--window: %s\nRun with --help for more information.\n", error.c_str());
            return AppOptions::kRefusedExitCode;
        }
    if (!options.record.empty() && !options.script.empty() && SameFile(options.record, options.script)) {
        std::fprintf(stderr, "--record: %s is the --script it would replay; record to another file\n",
                     engine::Log::Printable(options.record.string()).c_str());
        return AppOptions::kRefusedExitCode;
    }
    // An explicit count stays: --screenshot with --frames 10 draws 10, not 45. A plain windowed
    // run matches neither line and keeps 0, to play until the window closes. A headless run with
    // --levels gets 600 here too, but its level budget ends it and the count goes unread.
    if (!options.screenshot.empty() && options.frames == 0) options.frames = AppOptions::kScreenshotFrames;
    if (options.headless && options.frames == 0) options.frames = AppOptions::kHeadlessFrames;
    return options;
}
