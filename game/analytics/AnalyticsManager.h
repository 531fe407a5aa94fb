#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class GameManager;

namespace TessikGames {

/// Relays the game manager's level events to the analytics handlers, with the index of the level
/// being played.
class AnalyticsManager : public engine::Component {
public:
    engine::Event<int> LevelStartEvent;
    engine::Event<int> LevelFailedEvent;
    engine::Event<int> LevelCompletedEvent;

    void Start() override;

    GameManager* _gameManager = nullptr;
};

}  // namespace TessikGames
