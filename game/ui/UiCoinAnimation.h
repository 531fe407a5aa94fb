#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class RectTransform;
}

/// A spray of coin images around a point of a panel, each then flying to a HUD counter, all on
/// real time. The images sit inactive at anchored (0, 0) between plays.
class UiCoinAnimation : public engine::Component {
public:
    using Callback = std::function<void()>;

    /// Plays every coin (half of them, rounded down, when not multiplied). firstReached runs when
    /// coin 0 lands and lastReached when the last index lands (flights are random, so neither need
    /// be the first or last to arrive; with one coin, lastReached runs first). With no coin to
    /// play, both run at once, first then last: callers credit and close through them.
    void PlayAnim(bool isRewardMultiplied, Callback firstReached, Callback lastReached);

    engine::RectTransform* _coinPosition = nullptr;
    engine::RectTransform* _flightDestination = nullptr;
    float _sprayDuration = 1.0f;
    float _flightDuration = 1.0f;
    int _movementRange = 200;
    float _delayBeforeFlight = 0.05f;
    std::vector<engine::RectTransform*> _coins;

private:
    void Fly(engine::RectTransform& coin, int index, int count, const Callback& firstReached,
             const Callback& lastReached);
};
