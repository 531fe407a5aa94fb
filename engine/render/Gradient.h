#pragma once

#include <initializer_list>
#include <vector>

#include "engine/math/MathTypes.h"

namespace engine {

struct GradientKey {
    float time = 0.0f;  // 0..1
    Color color = Color::White();
};

/// A colour over 0..1, straight lines between keys; held flat before the first and after the last.
/// With no key it reads white, so it can multiply a colour safely.
class Gradient {
public:
    Gradient() = default;
    /// Keys may come in any order.
    Gradient(std::initializer_list<GradientKey> keys);

    Color Evaluate(float time) const;
    const std::vector<GradientKey>& keys() const { return keys_; }

private:
    std::vector<GradientKey> keys_;
};

}  // namespace engine
