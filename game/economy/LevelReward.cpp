/*
 * Combines the played coin amounts into one payout: a saturating sum for a win, the better of
 * brick coins and a random draw for a loss.
 */
#include "game/economy/LevelReward.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/economy/CoinMath.h"
#include "game/economy/CoinPerDemolish.h"
#include "game/economy/CoinPerLevelUp.h"

int LevelReward::ForWin(const CoinPerLevelUp& coinPerLevelUp, const CoinPerDemolish& coinPerDemolish) {
    return CoinMath::Add(coinPerLevelUp.PlayedCoinAmount(), coinPerDemolish.PlayedCoinAmount());
}

int LevelReward::ForLoss(const CoinPerDemolish& coinPerDemolish) {
    // Range excludes its upper end, hence the + 1. With a draw of 150, 90 brick coins pay 150 and
    // 300 pay 300.
    return std::max(coinPerDemolish.PlayedCoinAmount(),
                    engine::Random::Range(kConsolationMin, kConsolationMax + 1));
}
