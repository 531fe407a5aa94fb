/*
 * Forwards the game manager's level start, completion and failure events, index unchanged, as this
 * component's own events; _gameManager must be set before Start runs.
 */
#include "game/analytics/AnalyticsManager.h"

#include "game/flow/GameManager.h"

namespace TessikGames {

void AnalyticsManager::Start() {
    _gameManager->LevelStartEvent.Subscribe(*this, [this](int level) { LevelStartEvent.Raise(level); });
    _gameManager->LevelCompletedEvent.Subscribe(*this,
                                                [this](int level) { LevelCompletedEvent.Raise(level); });
    _gameManager->LevelFailEvent.Subscribe(*this, [this](int level) { LevelFailedEvent.Raise(level); });
}

}  // namespace TessikGames
