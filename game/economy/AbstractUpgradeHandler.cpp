/*
 * Passes level queries and changes on to the provider, and follows each change with the subclass's
 * ApplyUpgrade so the target matches the new level.
 */
#include "game/economy/AbstractUpgradeHandler.h"

#include "game/economy/UpgradeProvider.h"
#include "game/flow/LevelManager.h"

int AbstractUpgradeHandler::GetLevel() const {
    return _upgradeProvider->GetLevel();
}

bool AbstractUpgradeHandler::IsAtTop() const {
    return _upgradeProvider->IsAtTop();
}

void AbstractUpgradeHandler::Upgrade() {
    // The provider changes first, because ApplyUpgrade hands its current value to the target.
    _upgradeProvider->Upgrade();
    ApplyUpgrade();
}

void AbstractUpgradeHandler::ResetUpgrade() {
    _upgradeProvider->Reset();
    ApplyUpgrade();
}

void AbstractUpgradeHandler::ResetOnLevelEnds(bool alsoOnRestart) {
    _levelManager = LevelManager::Instance();
    _levelManager->LevelUpEvent.Subscribe(*this, [this](int) { ResetUpgrade(); });
    _levelManager->LevelFailedEvent.Subscribe(*this, [this] { ResetUpgrade(); });
    // Without the flag, a restart keeps the bought level.
    if (alsoOnRestart) _levelManager->LevelRestartEvent.Subscribe(*this, [this](int) { ResetUpgrade(); });
}
