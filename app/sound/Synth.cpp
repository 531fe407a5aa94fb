/*
 * Generates and shapes mono sample buffers from envelopes, noise, a filter and oscillators. A
 * voice function combines these for a moment in time, Mix adds it into a buffer, and Normalize or
 * CloseLoop finishes the result. Noise, filters and oscillators carry state from sample to sample,
 * so each must be stepped once per sample, in order.
 */
#include "app/sound/Synth.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {
constexpr double kTwoPi = 6.283185307179586;
}

Samples Silence(float seconds) {
    return Samples(static_cast<size_t>(std::max(seconds, 0.0f) * kRate), 0.0f);
}

float AttackDecay(float t, float attack, float decay) {
    if (t < 0.0f) return 0.0f;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// The lowest of the three lines wins, so a sound too short for its attack and release peaks below
// 1 instead of jumping.
float Trapezoid(float t, float attack, float release, float length) {
    if (t < 0.0f || t >= length) return 0.0f;
    return std::min({1.0f, t / attack, (length - t) / release});
}

float Noise::Next() {
    // xorshift32: cheap and the same everywhere.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Dividing by 2^31 maps the 32-bit state onto 0 to 2, and the subtraction centres it on zero.
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

float Noise::Between(float low, float high) {
    return low + (high - low) * (Next() * 0.5f + 0.5f);
}

Filter::Out Filter::Step(float input, float cutoffHz) {
    // Chamberlin's form, stable while the cutoff stays well under a sixth of the rate.
    const float f = 2.0f * std::sin(3.14159265f * std::min(cutoffHz, kRate / 6.0f) / kRate);
    // The order matters: low takes the previous band, high uses the new low, and band then takes
    // the new high.
    low_ += f * band_;
    const float high = input - low_ - damping_ * band_;
    band_ += f * high;
    return {low_, band_, high};
}

float Oscillator::Advance(float frequencyHz) {
    const auto phase = static_cast<float>(phase_);
    phase_ += static_cast<double>(frequencyHz) / kRate;
    // Phase counts cycles, not radians. Dropping whole cycles keeps it precise over long sounds
    // and is inaudible, as the harmonics are whole multiples.
    phase_ -= std::floor(phase_);
    return phase;
}

float Oscillator::Sine(float frequencyHz) {
    return static_cast<float>(std::sin(kTwoPi * Advance(frequencyHz)));
}

float Oscillator::SoftSquare(float frequencyHz) {
    const double a = kTwoPi * Advance(frequencyHz);
    return static_cast<float>(std::sin(a) + std::sin(3 * a) / 3 + std::sin(5 * a) / 5);
}

float Oscillator::SoftSaw(float frequencyHz) {
    const double a = kTwoPi * Advance(frequencyHz);
    double sum = 0.0;
    for (int k = 1; k <= 6; ++k) sum += std::sin(k * a) / k;
    return static_cast<float>(sum * 0.6);
}

void Mix(Samples& out, float start, float length, const std::function<float(float)>& voice) {
    const auto first = static_cast<size_t>(std::max(start, 0.0f) * kRate);
    const auto count = static_cast<size_t>(std::max(length, 0.0f) * kRate);
    if (out.size() < first + count) out.resize(first + count, 0.0f);
    // The voice gets time from its own start, not from the start of the buffer.
    for (size_t i = 0; i < count; ++i) out[first + i] += voice(static_cast<float>(i) / kRate);
}

void Normalize(Samples& samples, float peak) {
    float loudest = 0.0f;
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    // Silence has no peak to scale by and would divide by zero.
    if (loudest <= 0.0f) return;
    for (float& s : samples) s *= peak / loudest;
}

void CloseLoop(Samples& samples, float overlap) {
    const auto n = static_cast<size_t>(overlap * kRate);
    if (n == 0 || samples.size() <= 2 * n) return;
    // With 3 s of samples and a 0.5 s overlap, n is 12000 and the loop keeps 60000 of 72000
    // samples. Sample 0 becomes old sample 60000, which directly followed the new last one, so the
    // wrap is continuous.
    const size_t loop = samples.size() - n;
    for (size_t i = 0; i < n; ++i) {
        // Equal power: the join keeps its loudness.
        const float t = static_cast<float>(i) / static_cast<float>(n);
        samples[i] = samples[i] * std::sin(t * 1.5707963f) + samples[loop + i] * std::cos(t * 1.5707963f);
    }
    samples.resize(loop);
}

float Note(int semitonesFromA4) {
    return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f);
}

}  // namespace synth
