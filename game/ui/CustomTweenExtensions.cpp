/*
 * Builds integer tweens that hand each value to a callback; the label variant is the plain one
 * with a callback that writes text.
 */
#include "game/ui/CustomTweenExtensions.h"

#include <string>

#include "engine/tween/Tweens.h"
#include "engine/ui/UiLabel.h"

// The tween keeps the callback, so whatever that captures by reference must live as long as the
// tween.
engine::TweenHandle CustomTweenExtensions::DONumberAnimate(engine::Scene& scene, int startValue, int endValue,
                                                           float duration,
                                                           std::function<void(int)> callback) {
    // The value lives in the tween's own state: the start is fixed, never read back.
    return engine::Tweens::FromTo<int>(
               scene, [startValue] { return startValue; },
               [callback = std::move(callback)](const int& value) { callback(value); }, startValue, endValue,
               duration)
        .SetEase(engine::Ease::Linear);
}

engine::TweenHandle CustomTweenExtensions::DONumberTextAnimate(engine::UiLabel& target, int startValue,
                                                               int endValue, float duration) {
    // The step holds the label by reference, hence the link to its game object; the target lets a
    // kill by label find this tween.
    return DONumberAnimate(target.scene(), startValue, endValue, duration,
                           [&target](int value) { target.SetText(std::to_string(value)); })
        .SetTarget(&target)
        .SetLink(target.gameObject());
}
