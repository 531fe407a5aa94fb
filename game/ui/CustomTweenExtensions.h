#pragma once

#include <functional>

#include "engine/tween/TweenHandle.h"

namespace engine {
class Scene;
class UiLabel;
}  // namespace engine

/// Number tweens for counters. The caller owns the returned handle; the tweens play on game time
/// unless the caller sets their update type.
class CustomTweenExtensions {
public:
    /// From startValue to endValue over duration, linear; callback gets the whole value on every step.
    static engine::TweenHandle DONumberAnimate(engine::Scene& scene, int startValue, int endValue,
                                               float duration, std::function<void(int)> callback);
    /// The same, writing the value as a plain decimal number into the label, which is the tween's target.
    static engine::TweenHandle DONumberTextAnimate(engine::UiLabel& target, int startValue, int endValue,
                                                   float duration);
};
