#pragma once

#include "engine/core/Component.h"

/// Advances the tweens whose update type is Manual, at most once per _interval of game time, by
/// the game time and the real time gathered since the last advance. Tweens on the other clocks are
/// left to the tween manager.
class TweenManualUpdater : public engine::Component {
public:
    /// Configured in the scene: least game time between two advances, in seconds.
    float _interval = 0.016f;

    void Update() override;

private:
    float _deltaTime = 0.0f;
    float _unscaledDeltaTime = 0.0f;
};
