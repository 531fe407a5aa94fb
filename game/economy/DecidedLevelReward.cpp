/*
 * Computes the reward inside the win or loss event and hands it to the wallet at once. A loss
 * draws a random amount, so computing it again later could give a different sum.
 */
#include "game/economy/DecidedLevelReward.h"

#include "game/economy/LevelReward.h"
#include "game/economy/PlayerCoinManager.h"
#include "game/flow/GameManager.h"

void DecidedLevelReward::Start() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    manager->LevelCompletedEvent.Subscribe(*this, [this](int) {
        _wallet->KeepReward(LevelReward::ForWin(*_coinPerLevelUp, *_coinPerDemolish));
    });
    manager->LevelFailEvent.Subscribe(
        *this, [this](int) { _wallet->KeepReward(LevelReward::ForLoss(*_coinPerDemolish)); });
}
