/*
 * Parses the command line, then returns its exit code or runs the app.
 */
#include "app/App.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    auto parsed = ParseCommandLine(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    return RunApp(std::get<AppOptions>(parsed));
}
