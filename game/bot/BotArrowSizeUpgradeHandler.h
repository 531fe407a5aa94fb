#pragma once

#include "engine/math/AnimationCurve.h"
#include "game/economy/AbstractUpgradeHandler.h"

class BallController;
class BotJoystickController;

/// The bot's longer arrow: a longer joystick (its throws are shares of it, so they grow harder) and a
/// deeper, harder blast. Applied when it first runs; reset when a level is won or lost, but not on a
/// restart, so the raises of the next start add to those of the attempt.
class BotArrowSizeUpgradeHandler : public AbstractUpgradeHandler {
public:
    void Start() override;

    /// Configured.
    BotJoystickController* _joystickControl = nullptr;
    BallController* _ballController = nullptr;
    /// Upgrade value → the joystick's longest drag.
    engine::AnimationCurve _maxDistanceFactor;

protected:
    void ApplyUpgrade() override;
};
