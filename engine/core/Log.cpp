/*
 * Escapes a message into a single printable line and hands it to the installed sink, or to stderr
 * when there is none. Write checks the level first, so a dropped message costs no escaping, and
 * both outputs get the same escaped text.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <string>

namespace engine {
namespace {
// Debug lines are dropped.
constexpr LogLevel kMinimum = LogLevel::Info;
Log::Sink g_sink;
}  // namespace

std::string_view Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

// Works on bytes: those from 0x80 up pass through unchanged, except the pair starting with C2
// tested below, so accented letters and other UTF-8 text survive.
std::string Log::Printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // U+0080 to U+009F, the second set of controls, are C2 80 to C2 9F in UTF-8.
        const bool c1 = byte == 0xC2 && i + 1 < text.size() &&
                        static_cast<unsigned char>(text[i + 1]) <= 0x9F &&
                        static_cast<unsigned char>(text[i + 1]) >= 0x80;
        if (byte >= 0x20 && byte != 0x7F && !c1) {
            out += text[i];
            continue;
        }
        if (byte == '\n') {
            out += "\\n";
        } else if (byte == '\r') {
            out += "\\r";
        } else if (byte == '\t') {
            out += "\\t";
        } else {
            const unsigned code = c1 ? static_cast<unsigned char>(text[++i]) : byte;
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, c1 ? "\\u%04x" : "\\x%02x", code);
            out += escaped;
        }
    }
    return out;
}

void Log::Write(LogLevel level, std::string_view message) {
    if (level < kMinimum) return;
    const std::string line = Printable(message);
    if (g_sink) {
        g_sink(level, line);
        return;
    }
    // A string_view need not end in a null, so the level name is printed with its length.
    std::fprintf(stderr, "[%.*s] %s\n", static_cast<int>(LevelName(level).size()), LevelName(level).data(),
                 line.c_str());
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(g_sink);
    g_sink = std::move(sink);
    return previous;
}

}  // namespace engine
