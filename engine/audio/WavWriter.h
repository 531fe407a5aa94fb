#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace engine {

/// Writes 16-bit stereo PCM to a WAV file as frames arrive; the header's sizes are filled in when
/// it closes.
class WavWriter {
public:
    /// error is set (and the writer stays closed) when the file cannot be created.
    WavWriter(const std::filesystem::path& path, int sampleRate, std::string& error);
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    bool isOpen() const { return file_.is_open(); }
    /// Interleaved left/right floats in [-1, 1].
    void Write(const float* stereo, int frames);
    void Close();

private:
    std::ofstream file_;
    int sampleRate_;
    uint64_t frames_ = 0;
};

}  // namespace engine
