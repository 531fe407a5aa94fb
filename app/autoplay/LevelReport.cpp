#include "app/autoplay/LevelReport.h"

#include "engine/core/Scene.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelCompleteDetector.h"
#include "game/player/PlayerScoreManager.h"
#include "game/player/PlayerDemolishScoreManager.h"

void LevelReport::Start() {
    GameManager* manager = GameManager::Instance();
    manager->LevelStartEvent.Subscribe(*this, [this](int) { _levelStartedAt = time().timeAsDouble(); });
    manager->LevelCompletedEvent.Subscribe(*this, [this](int index) { Report(index, "player"); });
    manager->LevelFailEvent.Subscribe(*this, [this](int index) { Report(index, "bot"); });
}

void LevelReport::Report(int levelIndex, const char* winner) {
    ++_levelsEnded;
    const int playerBaskets = _refs.playerBaskets->CollectedBalls();
    const int botBaskets = _refs.botBaskets->CollectedBalls();
    const int basketsToWin = LevelCompleteDetector::Instance()->_ballsCountForWin;
    const bool byBaskets = basketsToWin > 0 && (playerBaskets >= basketsToWin || botBaskets >= basketsToWin);
    std::fprintf(_out, "level %d: %s won by %s, bricks player %d bot %d, baskets player %d bot %d, %.1f s\n",
                 levelIndex + 1, winner, byBaskets ? "baskets" : "bricks", _refs.playerBricks->GetDemolishedBrickCount(),
                 _refs.botBricks->GetDemolishedBrickCount(), playerBaskets, botBaskets,
                 time().timeAsDouble() - _levelStartedAt);
    std::fflush(_out);
}
