/*
 * Supplies the loss panel's reward and the floor for its bars.
 */
#include "game/ui/GameOverPanelHandler.h"

#include "engine/core/Random.h"
#include "game/economy/LevelReward.h"

int GameOverPanelHandler::ComputeReward() {
    return LevelReward::ForLoss(*_coinPerDemolish);
}

// Below two bricks there is no floor, so the bar can show 0.
float GameOverPanelHandler::MinimumShare(int playerBricks, bool /*hasBot*/) {
    return playerBricks >= kMinimumShareBricks ? engine::Random::Range(kMinimumShareLow, kMinimumShareHigh)
                                               : 0.0f;
}
