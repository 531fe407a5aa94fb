/*
 * Turns fractions into range values and back, clamping the fraction both ways.
 */
#include "toolkit/utils/FloatRange.h"

#include "engine/core/Random.h"
#include "engine/math/MathUtils.h"

float FloatRange::RandomValueInRange() const {
    return engine::Random::Range(min, max);
}

float FloatRange::Lerp(float t) const {
    return min + (max - min) * engine::Mathf::Clamp01(t);
}

float FloatRange::InverseLerp(float value) const {
    // With equal ends, a value equal to them would give 0/0, NaN.
    if (min == max) return 0.0f;
    return engine::Mathf::Clamp01((value - min) / (max - min));
}

FloatRange FloatRange::Lerp(const FloatRange& a, const FloatRange& b, float t) {
    // Interpolated ends of 4 and 2 become 4 and 4: the constructor raises max to min.
    return FloatRange(engine::Mathf::Lerp(a.min, b.min, t), engine::Mathf::Lerp(a.max, b.max, t));
}
