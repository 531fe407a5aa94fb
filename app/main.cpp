#include "app/App.h"
#include "app/CommandLine.h"
#include "engine/platform/PageState.h"

int main(int argc, char** argv) {
    auto parsed = ParseCommandLine(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) return engine::ReportRunEnded(*exitCode);
    const int exitCode = RunApp(std::get<AppOptions>(parsed));
    // A run that started well reports its own end, which in a browser comes after main returns.
    return exitCode != 0 ? engine::ReportRunEnded(exitCode) : exitCode;
}
