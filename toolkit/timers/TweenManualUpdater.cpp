#include "toolkit/timers/TweenManualUpdater.h"

#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"

void TweenManualUpdater::Update() {
    if (_deltaTime > _interval) {
        // Real time is gathered like game time: one frame's real step would slow unscaled manual
        // tweens down whenever frames come faster than the interval.
        scene().System<engine::TweenManager>().ManualUpdate(_deltaTime, _unscaledDeltaTime);
        _deltaTime = 0.0f;
        _unscaledDeltaTime = 0.0f;
    }
    _deltaTime += time().deltaTime();
    _unscaledDeltaTime += time().unscaledDeltaTime();
}
