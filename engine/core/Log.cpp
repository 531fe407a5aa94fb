/*
 * Filters log lines by level and passes the rest to the installed sink, or to stderr when there is
 * none.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
LogLevel g_minimum = LogLevel::Info;
Log::Sink g_sink;
}  // namespace

std::string_view Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    // Reached only by a value outside the enum, such as a cast integer.
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    if (level < g_minimum) return;
    if (g_sink) {
        g_sink(level, message);
        return;
    }
    // A string_view need not end in a null, so the length is passed explicitly, as the int that
    // %.*s requires.
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LevelName(level).size()), LevelName(level).data(),
                 static_cast<int>(message.size()), message.data());
}

void Log::SetMinimumLevel(LogLevel level) { g_minimum = level; }

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(g_sink);
    g_sink = std::move(sink);
    return previous;
}

}  // namespace engine
