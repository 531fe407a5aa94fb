#include "game/economy/CoinPerDemolish.h"

#include "game/economy/CoinMath.h"
#include "game/flow/GameManager.h"
#include "game/player/PlayerDemolishScoreManager.h"

void CoinPerDemolish::Start() {
    // Purchases happen before a level starts: the factor at the start is the one it is played with.
    if (GameManager* gameManager = GameManager::Instance())
        gameManager->LevelStartEvent.Subscribe(*this, [this](int) { _playedMultiplier = _multiplier; });
}

int CoinPerDemolish::MultiplyCoins(float multiplier, int coins) {
    return CoinMath::Multiply(coins, multiplier);
}

int CoinPerDemolish::AmountWith(float multiplier) const {
    const int forBricks =
        MultiplyCoins(_brickToCoinRatio, _mainPlayerDemolishScoreManager->GetDemolishedBrickCount());
    return MultiplyCoins(multiplier, forBricks);
}

int CoinPerDemolish::CoinAmount() const {
    return AmountWith(_multiplier);
}

int CoinPerDemolish::PlayedCoinAmount() const {
    return AmountWith(_playedMultiplier.value_or(_multiplier));
}
