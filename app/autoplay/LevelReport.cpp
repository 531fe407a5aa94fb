/*
 * Builds each level's line in two steps: a win or a fail freezes the outcome in `_pending`, and
 * the next level load adds the coin figures and prints it. A non-empty `_pending` is also what
 * lets added coins count as reward. The subscriptions made in Start drive all of this, with the
 * wallet's events feeding the running sums.
 */
#include "app/autoplay/LevelReport.h"

#include "engine/core/Scene.h"
#include "game/economy/PlayerCoinManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelCompleteDetector.h"
#include "game/flow/LevelManager.h"
#include "game/player/PlayerDemolishScoreManager.h"
#include "game/player/PlayerScoreManager.h"

void LevelReport::Start() {
    GameManager* manager = GameManager::Instance();
    manager->LevelStartEvent.Subscribe(*this, [this](int) { _levelStartedAt = time().timeAsDouble(); });
    manager->LevelCompletedEvent.Subscribe(*this, [this](int index) { Decided(index, "player"); });
    manager->LevelFailEvent.Subscribe(*this, [this](int index) { Decided(index, "bot"); });
    _refs.economy.wallet->CoinAddedEvent.Subscribe(*this, [this](int amount) {
        if (!_pending.empty()) _reward += amount;
    });
    _refs.economy.wallet->CoinRemovedEvent.Subscribe(*this, [this](int amount) { _spent += amount; });
    LevelManager::Instance()->LevelLoadedEvent.Subscribe(*this, [this](int) { Report(); });
}

void LevelReport::Decided(int levelIndex, const char* winner) {
    const int playerBaskets = _refs.playerBaskets->CollectedBalls();
    const int botBaskets = _refs.botBaskets->CollectedBalls();
    const int basketsToWin = LevelCompleteDetector::Instance()->BallsCountForWin();
    // A basket goal of 0 switches this test off and leaves the credit to bricks; with a goal of 3
    // and counts of 3 and 1, baskets decided it.
    const bool byBaskets = basketsToWin > 0 && (playerBaskets >= basketsToWin || botBaskets >= basketsToWin);
    char line[256];
    std::snprintf(line, sizeof line,
                  "level %d: %s won by %s, bricks player %d bot %d, baskets player %d bot %d, %.1f s",
                  levelIndex + 1, winner, byBaskets ? "baskets" : "bricks",
                  _refs.playerBricks->GetDemolishedBrickCount(), _refs.botBricks->GetDemolishedBrickCount(),
                  playerBaskets, botBaskets, time().timeAsDouble() - _levelStartedAt);
    _pending = line;
    _reward = 0;
}

void LevelReport::Report() {
    if (_pending.empty()) return;  // a load with no decided level before it: the first, or a restart
    ++_levelsEnded;
    std::fprintf(_out, "%s, reward %d, spent %d, coins %d\n", _pending.c_str(), _reward, _spent,
                 _refs.economy.wallet->TotalCoins());
    std::fflush(_out);
    // Emptying the line ends the reward count and keeps a second load from printing it again;
    // coins spent from here on go to the next line.
    _pending.clear();
    _spent = 0;
}
