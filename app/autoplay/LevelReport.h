#pragma once

#include <cstdio>

#include "engine/core/Component.h"

class PlayerDemolishScoreManager;

/// Prints one line per level that ends (index, winner, bricks per side, game seconds played) and
/// counts them, for headless runs that play a number of levels.
class LevelReport : public engine::Component {
public:
    void Start() override;
    int levelsEnded() const { return _levelsEnded; }

    const PlayerDemolishScoreManager* _playerBricks = nullptr;
    const PlayerDemolishScoreManager* _botBricks = nullptr;
    std::FILE* _out = stdout;

private:
    void Report(int levelIndex, const char* winner);

    double _levelStartedAt = 0.0;
    int _levelsEnded = 0;
};
