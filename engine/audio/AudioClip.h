#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// A mono sound held in memory as 16-bit samples at its own rate. Immutable once made, so the
/// mixer's thread may read it while the game's thread holds it.
class AudioClip {
public:
    /// samples are floats in [-1, 1]; values outside are clamped.
    AudioClip(std::string name, int sampleRate, const std::vector<float>& samples, bool loops = false);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    size_t length() const { return samples_.size(); }
    double seconds() const { return static_cast<double>(samples_.size()) / sampleRate_; }
    /// A looping clip plays until it is stopped; its end joins its start.
    bool loops() const { return loops_; }
    size_t bytes() const { return samples_.size() * sizeof(int16_t); }

    /// The value at a fractional position, linearly interpolated; past the end it is silence, or
    /// the start again for a looping clip.
    float At(double position) const;
    float Sample(size_t index) const { return samples_[index] * (1.0f / 32767.0f); }

private:
    std::string name_;
    int sampleRate_;
    std::vector<int16_t> samples_;
    bool loops_;
};

}  // namespace engine
