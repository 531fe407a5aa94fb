#pragma once

#include "engine/core/Component.h"

class BasketScaler;
class BotThrowingVectorProvider;
class LevelManager;
class TimeScaleController;

/// Turns the level index into the three difficulty factors, each in [0, 1]: the bot's aim, the
/// basket's size and the normal game speed. A level that sets its own bot difficulty or normal speed
/// (Level) has those instead. Recomputed when it first runs and at every level load.
class GameDifficultyController : public engine::Component {
public:
    void Start() override;

    BasketScaler* _basketScaler = nullptr;
    BotThrowingVectorProvider* _botThrowingVectorProvider = nullptr;
    TimeScaleController* _timeScaleController = nullptr;
    /// Full bot difficulty at level index 10.
    float _deltaDifficultyPerLevel = 0.1f;
    /// Full basket factor at level index 7.
    float _deltaScaleFactorPerLevel = 0.15f;
    /// Full speed factor at level index 3.
    float _deltaTimeScaleDifficultyPerLevel = 0.4f;

private:
    void UpdateDifficulties();

    LevelManager* _levelManager = nullptr;
};
