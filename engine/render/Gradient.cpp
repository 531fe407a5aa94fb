/*
 * Sorts colour keys by time once, at construction, then answers each lookup with a linear scan for
 * the pair around the time.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace engine {

Gradient::Gradient(std::initializer_list<GradientKey> keys) : keys_(keys) {
    // Stable, so two keys at 0.5 keep their given order and make a hard step there: the first ends
    // the ramp before it, the second starts the one after.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float time) const {
    if (keys_.empty()) return Color::White();
    if (time <= keys_.front().time) return keys_.front().color;
    for (size_t i = 1; i < keys_.size(); ++i)
        if (time <= keys_[i].time) {
            const GradientKey& a = keys_[i - 1];
            const GradientKey& b = keys_[i];
            const float span = b.time - a.time;
            // Keys at 0.2 and 0.6 read at 0.3 give 0.1 / 0.4, a quarter of the way.
            return Color::Lerp(a.color, b.color, span > 0.0f ? (time - a.time) / span : 1.0f);
        }
    return keys_.back().color;
}

}  // namespace engine
