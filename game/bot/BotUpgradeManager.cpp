/*
 * Raises every configured upgrade handler by its own random number of levels at each level start.
 */
#include "game/bot/BotUpgradeManager.h"

#include "engine/core/Random.h"
#include "game/economy/AbstractUpgradeHandler.h"
#include "game/flow/GameManager.h"

void BotUpgradeManager::Awake() {
    Singleton::Awake();
    _gameManager = GameManager::Instance();
    _gameManager->LevelStartEvent.Subscribe(this, &BotUpgradeManager::OnLevelStart);
}

void BotUpgradeManager::OnLevelStart(int /*levelIndex*/) {
    for (AbstractUpgradeHandler* handler : _upgradeHandlers) {
        // The integer range leaves out its upper end, hence the + 1: 1 to 5 raises.
        const int raises = engine::Random::Range(kMinRaisesPerStart, kMaxRaisesPerStart + 1);
        for (int i = 0; i < raises; ++i) handler->Upgrade();
    }
}
