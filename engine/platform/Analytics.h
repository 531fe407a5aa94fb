#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace engine {

enum class ProgressionStatus { Start, Complete, Fail };

/// The analytics client: events are appended, one JSON object per line, to analytics.jsonl in the
/// data folder, for a service to collect; nothing goes over the network. A file that cannot be
/// written is logged and its events dropped: analytics never stop the game. Main thread only.
/// The file is bounded: once a line would take it past kMaxFileBytes it becomes analytics.jsonl.1
/// (the one before goes) and a new file starts, so the newest 256 to 512 kB are kept, some 1,400 to
/// 2,800 levels of events, and never more.
class Analytics {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";
    static constexpr std::string_view kOlderSuffix = ".1";
    static constexpr uintmax_t kMaxFileBytes = 256 * 1024;

    /// Events go to dataFolder/analytics.jsonl from now on (the folder is created if missing); events
    /// sent before are written now, in the order they were sent, with the time they were sent.
    static void Initialize(const std::filesystem::path& dataFolder);
    /// {"time":"2025-03-01T09:30:00.000Z","event":"progression","status":"start","id":"Level_3"}; time in
    /// UTC.
    static void SendProgressionEvent(ProgressionStatus status, std::string_view id);
    /// Back to keeping events in memory until the next Initialize (end of run, tests).
    static void Shutdown();
};

}  // namespace engine
