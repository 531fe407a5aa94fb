#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// Easing curves: linear progress in [0, 1] in, eased progress out. Back and Elastic overshoot.
enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// "The default easing": every tween uses it unless told otherwise. Sequences start on Linear
/// instead, because the tweens inside them carry eases of their own.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// A custom ease, such as a curve's Evaluate: linear progress in [0, 1] in, eased progress out.
/// Its ends are taken as they come, so a curve may end away from 1 (a punch that returns to rest).
using EaseFunction = std::function<float(float)>;

/// t is clamped to [0, 1]; every curve gives exactly 0 at 0 and exactly 1 at 1.
float Evaluate(Ease ease, float t);

}  // namespace engine
