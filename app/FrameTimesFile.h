#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/FrameCost.h"

/// --frame-times: a line per frame, "frame game_time update_ms physics_ms drawing_ms", under a header line.
class FrameTimesFile final : public engine::FrameCostListener {
public:
    /// Null and the reason in error when the file cannot be written.
    static std::unique_ptr<FrameTimesFile> Open(const std::filesystem::path& path, std::string& error);
    ~FrameTimesFile() override;
    void FrameEnded(uint64_t frame, double gameTime, const engine::FrameCost& cost) override;
    /// Closes the file; false (and the reason in error) when something was not written.
    bool Close(std::string& error);

private:
    FrameTimesFile(std::FILE* file, std::filesystem::path path) : file_(file), path_(std::move(path)) {}
    std::FILE* file_;
    std::filesystem::path path_;
};
