#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

/// The engine's debug log. Lines go to stderr unless a capture is installed (tests read it).
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);
    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    /// Replaces the stderr sink; an empty sink restores it. Returns the previous sink.
    static Sink SetSink(Sink sink);

    static std::string_view LevelName(LogLevel level);

    /// text with every control character written out (\n, \t, \x1b...), so that a name from outside
    /// can neither start a line of its own nor drive the terminal. Every logged message goes through it.
    static std::string Printable(std::string_view text);
};

}  // namespace engine
