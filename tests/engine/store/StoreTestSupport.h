#pragma once

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine::store_test {

/// A fresh folder under the system temp folder, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("wallop-store-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// While it lives, files are opened with the rights of a user who owns none of the test's files
/// (nobody), since root, as tests often run, may write anything. Changes nothing for other users.
class AsAnotherUser {
public:
    AsAnotherUser() : changed_(geteuid() == 0) {
        if (changed_ && (setegid(kNobody) != 0 || seteuid(kNobody) != 0)) std::abort();
    }
    ~AsAnotherUser() {
        if (changed_ && (seteuid(0) != 0 || setegid(0) != 0)) std::abort();
    }
    AsAnotherUser(const AsAnotherUser&) = delete;
    AsAnotherUser& operator=(const AsAnotherUser&) = delete;

private:
    static constexpr uid_t kNobody = 65534;
    bool changed_;
};

/// Collects the log's lines while it lives, then puts the previous sink back.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture() {
        previous_ = Log::SetSink([this](LogLevel level, std::string_view text) {
            lines_.push_back({level, std::string(text)});
        });
    }
    ~LogCapture() { Log::SetSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> At(LogLevel level) const {
        std::vector<Line> found;
        for (const Line& line : lines_)
            if (line.level == level) found.push_back(line);
        return found;
    }

private:
    std::vector<Line> lines_;
    Log::Sink previous_;
};

}  // namespace engine::store_test
