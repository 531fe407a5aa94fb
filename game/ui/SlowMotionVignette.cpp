/*
 * Moves one strength value between 0 and 1 each frame and touches the image only when that value
 * changes.
 */
#include "game/ui/SlowMotionVignette.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UiImage.h"

void SlowMotionVignette::Awake() {
    _image->gameObject().SetActive(false);
}

void SlowMotionVignette::LateUpdate() {
    const bool slowed = time().timeScale() < _slowScale;
    // With 0.15 seconds, a 0.03 second frame moves strength by 0.2; a zero duration switches at
    // once.
    const float step = _fadeDuration > 0.0f ? time().unscaledDeltaTime() / _fadeDuration : 1.0f;
    const float strength = std::clamp(_strength + (slowed ? step : -step), 0.0f, 1.0f);
    if (strength == _strength) return;
    _strength = strength;
    _image->gameObject().SetActive(_strength > 0.0f);
    engine::Color color = _image->color();
    color.a = _alpha * _strength;
    _image->SetColor(color);
}
