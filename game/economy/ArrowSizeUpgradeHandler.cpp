/*
 * Feeds one upgrade value to both the joystick's reach and the ball.
 */
#include "game/economy/ArrowSizeUpgradeHandler.h"

#include "engine/render/SpriteRenderer.h"
#include "game/ball/BallController.h"
#include "game/economy/UpgradeProvider.h"
#include "game/input/JoystickControl.h"

void ArrowSizeUpgradeHandler::Start() {
    ResetOnLevelEnds(true);
    if (_arrowRenderer) _arrowRenderer->SetSprite(_newArrowSprite);
    // Subscribing applies nothing, so the provider's current level is pushed once here.
    ApplyUpgrade();
}

void ArrowSizeUpgradeHandler::ApplyUpgrade() {
    const float value = _upgradeProvider->GetValue();
    // The joystick gets a distance mapped from the value, while the ball takes the value itself.
    _joystickControl->SetMaxDistance(_maxDistanceFactor.Evaluate(value));
    _ballController->SetUpgradeFactor(value);
}
