/*
 * Writes one text line per frame to a stdio file that the object owns from Open on. Frames are
 * written without checking; Close reports at the end whether anything was lost.
 */
#include "app/FrameTimesFile.h"

#include <cerrno>
#include <cinttypes>
#include <cstring>

std::unique_ptr<FrameTimesFile> FrameTimesFile::Open(const std::filesystem::path& path, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        error = "cannot write the frame times to " + path.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    std::fputs("# frame game_time update_ms physics_ms drawing_ms\n", file);
    return std::unique_ptr<FrameTimesFile>(new FrameTimesFile(file, path));
}

FrameTimesFile::~FrameTimesFile() {
    if (file_) std::fclose(file_);
}

void FrameTimesFile::FrameEnded(uint64_t frame, double gameTime, const engine::FrameCost& cost) {
    std::fprintf(file_, "%" PRIu64 " %.4f %.4f %.4f %.4f\n", frame, gameTime, cost.updateMs, cost.physicsMs,
                 cost.drawingMs);
}

bool FrameTimesFile::Close(std::string& error) {
    // Read before fclose, which ends the stream. Buffered lines may reach the disk only in fclose,
    // so its result counts too.
    const bool written = !std::ferror(file_);
    const bool closed = std::fclose(file_) == 0;
    // Keeps the destructor from closing it twice; no FrameEnded may follow.
    file_ = nullptr;
    if (written && closed) return true;
    error = "the frame times in " + path_.string() + " are incomplete: " + std::strerror(errno);
    return false;
}
