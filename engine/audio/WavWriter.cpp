/*
 * The constructor writes a header with a data size of zero, Write appends samples and counts
 * frames, and Close returns to the start to write the header again with the real sizes. Both
 * headers are 44 bytes, so the second replaces the first exactly and leaves the samples alone.
 * Until Close runs, the header claims no data.
 */
#include "engine/audio/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// Shifting puts the low byte first whatever the host's byte order, as WAV needs.
void Put16(std::ofstream& out, uint16_t v) {
    const char bytes[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}

void Put32(std::ofstream& out, uint32_t v) {
    Put16(out, static_cast<uint16_t>(v & 0xffff));
    Put16(out, static_cast<uint16_t>(v >> 16));
}

void Header(std::ofstream& out, int sampleRate, uint32_t dataBytes) {
    out.write("RIFF", 4);
    // The 44-byte header less the 8 bytes up to the end of this field, plus the samples.
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 2);
    Put32(out, static_cast<uint32_t>(sampleRate));
    Put32(out, static_cast<uint32_t>(sampleRate) * 4);
    Put16(out, 4);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, dataBytes);
}

}  // namespace

WavWriter::WavWriter(const std::filesystem::path& path, int sampleRate, std::string& error)
    : sampleRate_(sampleRate) {
    file_.open(path, std::ios::binary | std::ios::trunc);
    if (!file_) {
        error = "cannot write the audio recording " + path.string();
        return;
    }
    Header(file_, sampleRate_, 0);
}

WavWriter::~WavWriter() {
    Close();
}

void WavWriter::Write(const float* stereo, int frames) {
    if (!file_.is_open() || frames <= 0) return;
    std::vector<char> bytes(static_cast<size_t>(frames) * 4);
    for (int i = 0; i < 2 * frames; ++i) {
        // std::clamp would let NaN through, and std::lround has no specified result for it.
        const float s = std::isfinite(stereo[i]) ? std::clamp(stereo[i], -1.0f, 1.0f) : 0.0f;
        // -1.0 becomes -32767, stored as 0x8001; -32768 never occurs.
        const auto v = static_cast<uint16_t>(static_cast<int16_t>(std::lround(s * 32767.0f)));
        bytes[2 * static_cast<size_t>(i)] = static_cast<char>(v & 0xff);
        bytes[2 * static_cast<size_t>(i) + 1] = static_cast<char>(v >> 8);
    }
    file_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    frames_ += static_cast<uint64_t>(frames);
}

void WavWriter::Close() {
    // Lets the destructor call this again after an explicit Close.
    if (!file_.is_open()) return;
    // The RIFF sizes are 32-bit: a recording longer than they can say keeps its data, its header saturates.
    const uint64_t bytes = std::min<uint64_t>(frames_ * 4, 0xFFFFFFFFull - 36);
    file_.seekp(0);
    Header(file_, sampleRate_, static_cast<uint32_t>(bytes));
    file_.close();
}

}  // namespace engine
