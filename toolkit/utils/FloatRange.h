#pragma once

/// A min/max pair used by every tunable range of the game. Constructors keep max >= min; a
/// range set field by field in the scene is used as it stands.
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;

    FloatRange() = default;
    explicit FloatRange(float value) : min(value), max(value) {}
    FloatRange(float min, float max) : min(min), max(max < min ? min : max) {}

    float Min() const { return min; }
    float Max() const { return max; }
    float Avg() const { return (min + max) * 0.5f; }
    /// Uniform in [min, max], both ends included, from the engine's generator.
    float RandomValueInRange() const;
    /// t is clamped to [0, 1].
    float Lerp(float t) const;
    /// Clamped to [0, 1]; 0 for an empty range.
    float InverseLerp(float value) const;
    bool IsInRange(float value) const { return min <= value && value <= max; }
    float Clamp(float value) const { return value < min ? min : (value > max ? max : value); }

    /// Interpolates both ends (t clamped to [0, 1]), keeping max >= min.
    static FloatRange Lerp(const FloatRange& a, const FloatRange& b, float t);
};
