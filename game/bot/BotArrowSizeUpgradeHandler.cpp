/*
 * Feeds one upgrade value to two places: through a curve to the joystick's maximum distance, and
 * unmapped to the ball's upgrade factor.
 */
#include "game/bot/BotArrowSizeUpgradeHandler.h"

#include "game/ball/BallController.h"
#include "game/bot/BotJoystickController.h"
#include "game/economy/UpgradeProvider.h"

void BotArrowSizeUpgradeHandler::Start() {
    ResetOnLevelEnds(false);
    ApplyUpgrade();
}

void BotArrowSizeUpgradeHandler::ApplyUpgrade() {
    const float value = _upgradeProvider->GetValue();
    _joystickControl->SetMaxDistance(_maxDistanceFactor.Evaluate(value));
    _ballController->SetUpgradeFactor(value);
}
