#pragma once

namespace engine {

/// Keeps a stereo mix under full scale without audible clipping: a gain that drops within a
/// millisecond when the mix peaks above the threshold and recovers slowly, then a smooth knee that
/// bends whatever the gain let through towards full scale, never past it.
class SoftLimiter {
public:
    static constexpr float kThreshold = 0.9f;
    static constexpr float kAttackSeconds = 0.001f;
    static constexpr float kReleaseSeconds = 0.15f;

    explicit SoftLimiter(int sampleRate);

    /// In place, interleaved left/right.
    void Process(float* stereo, int frames);
    /// The gain now (1: not limiting).
    float gain() const { return gain_; }

    /// The knee alone: identity up to the threshold, then a curve that approaches ±1.
    static float Knee(float x);

private:
    float attack_;
    float release_;
    float gain_ = 1.0f;
};

}  // namespace engine
