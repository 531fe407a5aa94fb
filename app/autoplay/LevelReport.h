#pragma once

#include <cstdio>
#include <string>

#include "app/scene/GameScene.h"
#include "engine/core/Component.h"

/// Prints one line per level played (index, winner and by what, bricks and baskets per side, game
/// seconds played, the reward its panel paid, the coins spent on upgrades before it, the balance after it)
/// and counts them, for headless runs that play a number of levels. The outcome is taken when the level is
/// decided; the line is printed once its panel has paid and the next level has loaded, so a counted level is
/// a finished one.
class LevelReport : public engine::Component {
public:
    void Start() override;
    int levelsEnded() const { return _levelsEnded; }

    GameSceneRefs _refs;
    std::FILE* _out = stdout;

private:
    void Decided(int levelIndex, const char* winner);
    void Report();

    double _levelStartedAt = 0.0;
    int _levelsEnded = 0;
    /// The decided level's line, waiting for its reward; empty while a level is played.
    std::string _pending;
    int _reward = 0;
    int _spent = 0;
};
