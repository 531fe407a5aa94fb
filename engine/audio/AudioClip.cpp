/*
 * Stores a sound as 16-bit samples and reads it back at fractional positions.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, const std::vector<float>& samples, bool loops)
    : name_(std::move(name)), sampleRate_(sampleRate > 0 ? sampleRate : 1), loops_(loops) {
    samples_.reserve(samples.size());
    for (float s : samples) {
        // NaN and infinity become silence, since lround has no meaningful result for them. Scaling
        // by 32767 matches Sample, so -1 and 1 survive the round trip.
        const float clamped = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
        samples_.push_back(static_cast<int16_t>(std::lround(clamped * 32767.0f)));
    }
}

float AudioClip::At(double position) const {
    const size_t n = samples_.size();
    if (n == 0 || position < 0.0) return 0.0f;
    size_t i = static_cast<size_t>(position);
    const float t = static_cast<float>(position - static_cast<double>(i));
    if (loops_) {
        if (i >= n) i %= n;
        const size_t j = i + 1 == n ? 0 : i + 1;
        return Sample(i) + (Sample(j) - Sample(i)) * t;
    }
    if (i >= n) return 0.0f;
    // The last sample blends towards silence, where a looping clip blends towards its first.
    const float next = i + 1 < n ? Sample(i + 1) : 0.0f;
    return Sample(i) + (next - Sample(i)) * t;
}

}  // namespace engine
