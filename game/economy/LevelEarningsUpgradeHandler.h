#pragma once

#include <string>

#include "game/economy/AbstractUpgradeHandler.h"

namespace engine {
class UiLabel;
}
class CoinPerDemolish;
class CoinPerLevelUp;

/// Higher earnings: the upgrade's value multiplies the level bonus and the coins for bricks, and
/// the earnings button's header shows it ("125% Earnings"). Applied when it first runs; reset when a
/// level is won, lost or restarted.
class LevelEarningsUpgradeHandler : public AbstractUpgradeHandler {
public:
    void Start() override;

    /// "{0}% Earnings" with value × 100 rounded (halves to even).
    static std::string Header(float value);

    /// Configured.
    CoinPerLevelUp* _coinPerLevelUp = nullptr;
    CoinPerDemolish* _coinPerDemolish = nullptr;
    /// Optional: the header label of the earnings upgrade's button.
    engine::UiLabel* _upgradeButtonHeader = nullptr;

protected:
    void ApplyUpgrade() override;
};
