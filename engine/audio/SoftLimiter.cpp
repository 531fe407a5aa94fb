/*
 * One gain, taken from the louder channel, scales both and carries over between Process calls, so
 * a stream's blocks must pass through one instance in order.
 */
#include "engine/audio/SoftLimiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

SoftLimiter::SoftLimiter(int sampleRate)
    : attack_(1.0f - std::exp(-1.0f / (kAttackSeconds * static_cast<float>(sampleRate)))),
      release_(1.0f - std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(sampleRate)))) {}

float SoftLimiter::Knee(float x) {
    const float magnitude = std::abs(x);
    // The negated test sends NaN, which fails every comparison, down this branch to become
    // silence.
    if (!(magnitude > kThreshold)) return std::isnan(x) ? 0.0f : x;
    constexpr float room = 1.0f - kThreshold;
    const float bent = kThreshold + room * std::tanh((magnitude - kThreshold) / room);
    return std::copysign(std::min(bent, 1.0f), x);
}

void SoftLimiter::Process(float* stereo, int frames) {
    for (int i = 0; i < frames; ++i) {
        float& left = stereo[2 * i];
        float& right = stereo[2 * i + 1];
        const float peak = std::max(std::abs(left), std::abs(right));
        // A peak of 1.8 wants a gain of 0.5; a NaN peak compares false and wants 1.
        const float wanted = peak > kThreshold ? kThreshold / peak : 1.0f;
        gain_ += (wanted - gain_) * (wanted < gain_ ? attack_ : release_);
        left = Knee(left * gain_);
        right = Knee(right * gain_);
    }
}

}  // namespace engine
