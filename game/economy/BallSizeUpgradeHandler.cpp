/*
 * Maps the upgrade's current value through the configured curve and passes the resulting factor to
 * the ball's size controller.
 */
#include "game/economy/BallSizeUpgradeHandler.h"

#include "game/ball/BallSizeController.h"
#include "game/economy/UpgradeProvider.h"

void BallSizeUpgradeHandler::Start() {
    ResetOnLevelEnds(true);
    ApplyUpgrade();
}

void BallSizeUpgradeHandler::ApplyUpgrade() {
    _ballSizeController->UpgradeSize(_sizeUpgradeFactor.Evaluate(_upgradeProvider->GetValue()));
}
