/*
 * Fills in the win side of the level-end panel: its reward and the minimum bar share, zero without
 * the bot.
 */
#include "game/ui/LevelUpPanelHandler.h"

#include "engine/core/Random.h"
#include "game/economy/LevelReward.h"

int LevelUpPanelHandler::ComputeReward() {
    return LevelReward::ForWin(*_coinPerLevelUp, *_coinPerDemolish);
}

float LevelUpPanelHandler::MinimumShare(int /*playerBricks*/, bool hasBot) {
    return hasBot ? engine::Random::Range(kMinimumShareLow, kMinimumShareHigh) : 0.0f;
}
