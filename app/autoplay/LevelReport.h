#pragma once

#include <cstdio>

#include "app/scene/GameScene.h"
#include "engine/core/Component.h"

/// Prints one line per level that ends (index, winner and by what, bricks and baskets per side,
/// game seconds played) and counts them, for headless runs that play a number of levels.
class LevelReport : public engine::Component {
public:
    void Start() override;
    int levelsEnded() const { return _levelsEnded; }

    GameSceneRefs _refs;
    std::FILE* _out = stdout;

private:
    void Report(int levelIndex, const char* winner);

    double _levelStartedAt = 0.0;
    int _levelsEnded = 0;
};
