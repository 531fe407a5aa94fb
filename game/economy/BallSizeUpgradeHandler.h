#pragma once

#include "engine/math/AnimationCurve.h"
#include "game/economy/AbstractUpgradeHandler.h"

class BallSizeController;

/// The player's larger ball: its view and its blast grow. Applied when it first runs; reset when a
/// level is won, lost or restarted.
class BallSizeUpgradeHandler : public AbstractUpgradeHandler {
public:
    void Start() override;

    /// Configured.
    BallSizeController* _ballSizeController = nullptr;
    /// Upgrade value → size factor (the view's scale is its base × (1 + factor)).
    engine::AnimationCurve _sizeUpgradeFactor;

protected:
    void ApplyUpgrade() override;
};
