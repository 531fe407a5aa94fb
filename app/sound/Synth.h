#pragma once

#include <cstdint>
#include <functional>
#include <vector>

/// Small building blocks for the game's sounds, all at one sample rate, all deterministic (the same
/// sounds on every run and machine).
namespace synth {

inline constexpr int kRate = 24000;

using Samples = std::vector<float>;

Samples Silence(float seconds);
/// Attack then exponential decay (decay: seconds to fall to 1/e); 0 before start.
float AttackDecay(float t, float attack, float decay);
/// A rise over attack, a hold, and a linear fall to 0 at length.
float Trapezoid(float t, float attack, float release, float length);

/// White noise in [-1, 1] from a fixed seed.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 1u) {}
    float Next();
    /// Uniform in [low, high].
    float Between(float low, float high);

private:
    uint32_t state_;
};

/// A two-pole resonant filter (state-variable), its cutoff settable per sample.
class Filter {
public:
    explicit Filter(float resonance = 0.7f) : damping_(1.0f / resonance) {}
    /// Returns low, band and high outputs in one step.
    struct Out {
        float low, band, high;
    };
    Out Step(float input, float cutoffHz);

private:
    float damping_;
    float low_ = 0.0f;
    float band_ = 0.0f;
};

/// A sine whose frequency is given per sample, phase kept across calls.
class Oscillator {
public:
    float Sine(float frequencyHz);
    /// Odd harmonics 1, 1/3, 1/5: a soft square, kinder than a real one.
    float SoftSquare(float frequencyHz);
    /// Sawtooth through its first six harmonics.
    float SoftSaw(float frequencyHz);

private:
    float Advance(float frequencyHz);
    double phase_ = 0.0;
};

/// Adds voice(t) for t in [0, length) seconds at start seconds into out (grown as needed).
void Mix(Samples& out, float start, float length, const std::function<float(float)>& voice);
/// Scales so the loudest sample is peak.
void Normalize(Samples& samples, float peak);
/// For a loop: the last overlap seconds fade into the first ones, and the loop is cut there.
void CloseLoop(Samples& samples, float overlap);
/// Equal-tempered note: 0 is A4 (440 Hz), 3 C5 and so on.
float Note(int semitonesFromA4);

}  // namespace synth
