#pragma once

#include "engine/math/MathTypes.h"

namespace palette {

/// The colour blended toward white by amount (0..1), keeping its alpha.
inline engine::Color Lighter(const engine::Color& color, float amount) {
    engine::Color light = engine::Color::Lerp(color, engine::Color::White(), amount);
    light.a = color.a;
    return light;
}

}  // namespace palette
