/*
 * Feeds one upgrade value to both coin sources and, when present, the button header.
 */
#include "game/economy/LevelEarningsUpgradeHandler.h"

#include "engine/ui/UiLabel.h"
#include "game/economy/CoinMath.h"
#include "game/economy/CoinPerDemolish.h"
#include "game/economy/CoinPerLevelUp.h"
#include "game/economy/UpgradeProvider.h"

void LevelEarningsUpgradeHandler::Start() {
    ResetOnLevelEnds(true);
    ApplyUpgrade();
}

std::string LevelEarningsUpgradeHandler::Header(float value) {
    return std::to_string(CoinMath::Round(static_cast<double>(value) * 100.0)) + "% Earnings";
}

void LevelEarningsUpgradeHandler::ApplyUpgrade() {
    const float value = _upgradeProvider->GetValue();
    if (_upgradeButtonHeader) _upgradeButtonHeader->SetText(Header(value));
    // Both setters replace the factor in force, so applying again does not compound; amounts
    // already recorded at a level start stay as they were.
    _coinPerLevelUp->SetMultiplier(value);
    _coinPerDemolish->SetMultiplier(value);
}
