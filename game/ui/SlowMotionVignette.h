#pragma once

#include "engine/core/Component.h"

namespace engine {
class UiImage;
}

/// Shows that time runs slow: a cool vignette at the screen's edges fades in while the time scale is
/// below _slowScale (aiming) and out again as it returns, on real time.
class SlowMotionVignette : public engine::Component {
public:
    void Awake() override;
    void LateUpdate() override;

    engine::UiImage* _image = nullptr;
    /// The vignette's alpha at full strength.
    float _alpha = 0.5f;
    /// Below this time scale the game counts as slowed.
    float _slowScale = 0.6f;
    /// Seconds of real time to fade fully in or out.
    float _fadeDuration = 0.15f;

private:
    float _strength = 0.0f;
};
