#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Fonts.h"
#include "engine/render/Texture.h"

extern char** environ;

namespace {

// Starting the game to its first frame, the whole process (loading, linking, the store, the scene and its
// first level, one frame), headless and in a window; beside it the floor any start pays, the same program
// printing its help and leaving, which loads and links the same libraries.
#ifdef WALLOP_GAME
/// Runs the game with these arguments and waits for it; false if it could not start or failed.
bool RunGame(const std::vector<std::string>& arguments) {
    std::vector<std::string> all{WALLOP_GAME};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, all[0].c_str(), &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    return spawned == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

std::string DataFolder() {
    const auto folder = std::filesystem::temp_directory_path() / "wallop-bench-start";
    std::filesystem::create_directories(folder);
    return folder.string();
}

void Start(benchmark::State& state, const std::vector<std::string>& arguments) {
    if (!RunGame(arguments)) {  // also warms the file cache, as any second start finds it
        state.SkipWithError("the game did not run");
        return;
    }
    for (auto _ : state)
        if (!RunGame(arguments)) state.SkipWithError("the game failed");
}

void BM_StartHeadlessToFirstFrame(benchmark::State& state) {
    Start(state, {"--headless", "--frames", "1", "--data-dir", DataFolder()});
}
BENCHMARK(BM_StartHeadlessToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_StartWindowedToFirstFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run under xvfb-run -a");
        return;
    }
    Start(state, {"--frames", "1", "--data-dir", DataFolder()});
}
BENCHMARK(BM_StartWindowedToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_StartFloorPrintingHelp(benchmark::State& state) {
    Start(state, {"--help"});
}
BENCHMARK(BM_StartFloorPrintingHelp)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
#endif

// What a start no longer pays: the game's font laid out (metrics and places of every glyph), against the same
// font with every glyph's distance field drawn, as the first frame used to.
void BM_FontLayOut(benchmark::State& state) {
    for (auto _ : state) {
        auto font = engine::Fonts::Find("DejaVuSans-Bold.ttf", engine::Fonts::SearchFolders());
        if (!font) state.SkipWithError(font.error.c_str());
        benchmark::DoNotOptimize(font.value);
    }
}
BENCHMARK(BM_FontLayOut)->Unit(benchmark::kMillisecond);

void BM_FontLayOutAndBakeEveryGlyph(benchmark::State& state) {
    for (auto _ : state) {
        auto font = engine::Fonts::Find("DejaVuSans-Bold.ttf", engine::Fonts::SearchFolders());
        if (!font) {
            state.SkipWithError(font.error.c_str());
            break;
        }
        for (char32_t c = 32; c < 256; ++c) font.value->GetGlyph(c);
        benchmark::DoNotOptimize(font.value->atlas()->pixels().data());
    }
}
BENCHMARK(BM_FontLayOutAndBakeEveryGlyph)->Unit(benchmark::kMillisecond);

}  // namespace
