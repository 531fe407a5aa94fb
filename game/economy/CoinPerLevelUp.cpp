#include "game/economy/CoinPerLevelUp.h"

#include "game/economy/CoinMath.h"
#include "game/flow/GameManager.h"

void CoinPerLevelUp::Start() {
    // Purchases happen before a level starts: the bonus at the start is the one it is played with.
    if (GameManager* gameManager = GameManager::Instance())
        gameManager->LevelStartEvent.Subscribe(*this, [this](int) { _playedAmount = _currentAmount; });
}

int CoinPerLevelUp::MultiplyCoins(float multiplier, int baseCoins) {
    return CoinMath::Multiply(baseCoins, multiplier);
}
