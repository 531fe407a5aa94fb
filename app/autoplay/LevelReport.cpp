#include "app/autoplay/LevelReport.h"

#include "engine/core/Scene.h"
#include "game/flow/GameManager.h"
#include "game/player/PlayerDemolishScoreManager.h"

void LevelReport::Start() {
    GameManager* manager = GameManager::Instance();
    manager->LevelStartEvent.Subscribe(*this, [this](int) { _levelStartedAt = time().timeAsDouble(); });
    manager->LevelCompletedEvent.Subscribe(*this, [this](int index) { Report(index, "player"); });
    manager->LevelFailEvent.Subscribe(*this, [this](int index) { Report(index, "bot"); });
}

void LevelReport::Report(int levelIndex, const char* winner) {
    ++_levelsEnded;
    std::fprintf(_out, "level %d: %s won, bricks player %d bot %d, %.1f s\n", levelIndex + 1, winner,
                 _playerBricks ? _playerBricks->GetDemolishedBrickCount() : 0,
                 _botBricks ? _botBricks->GetDemolishedBrickCount() : 0, time().timeAsDouble() - _levelStartedAt);
    std::fflush(_out);
}
