#pragma once

#include "engine/core/Component.h"

struct GameSounds;
class BallController;
class BasketController;

/// A pass through the basket: the net's swish on game time, then the amount flyer's blip on real
/// time, as the flyer itself runs.
class BasketSounds : public engine::Component {
public:
    void Awake() override;

    const GameSounds* _sounds = nullptr;
    BasketController* _basket = nullptr;

    /// Seconds after the swish that the flyer's blip comes.
    static constexpr float kFlyerDelay = 0.12f;

private:
    void OnBallPassed(BallController* ball);
};
