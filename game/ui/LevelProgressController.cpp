/*
 * Moves a slider either at once or through a tween that is built on the first animated change and
 * retargeted by later ones.
 */
#include "game/ui/LevelProgressController.h"

#include "engine/tween/Tweens.h"

void LevelProgressController::Reset() {
    _slideTween.Kill();
    // With the handle emptied, the next animated SetProgress builds a new tween.
    _slideTween.Reset();
    _levelSlider->SetValue(0.0f);
}

void LevelProgressController::SetProgress(float progress, bool isWithAnimation, float duration) {
    if (!isWithAnimation) {
        _levelSlider->SetValue(progress);
        return;
    }
    // SetAutoKill(false) below keeps a finished tween alive, so the handle stays usable for later
    // changes.
    if (!_slideTween) {
        engine::UiSlider* slider = _levelSlider;
        _slideTween = engine::Tweens::To<float>(
                          scene(), [slider] { return slider->value(); },
                          [slider](const float& value) { slider->SetValue(value); }, progress, duration)
                          .SetAutoKill(false)
                          .SetLink(gameObject());
        return;
    }
    _slideTween.ChangeValues(_levelSlider->value(), progress, duration);
    _slideTween.Play();
}
