#pragma once

#include "engine/tween/TweenHandle.h"
#include "engine/ui/UiSlider.h"
#include "game/ui/IProgressBar.h"

/// A progress bar on a slider, with one reusable tween for animated changes.
class LevelProgressController : public engine::Component, public IProgressBar {
public:
    void Reset() override;
    float GetProgress() override { return _levelSlider->value(); }
    /// Without animation the bar jumps (a running tween is left alone); with animation a moving
    /// bar goes on from where it stands to the new target over the new duration.
    void SetProgress(float progress, bool isWithAnimation, float duration) override;

    engine::UiSlider* _levelSlider = nullptr;

private:
    engine::TweenHandle _slideTween;
};
