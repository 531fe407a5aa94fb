#pragma once

#include "engine/core/Component.h"
#include "game/flow/LevelData.h"

/// Maps a level index to an authored level; past the last one it picks earlier levels at random
/// (never the first), avoiding the one picked last time.
class LevelDataProvider : public engine::Component {
public:
    /// Null when there is nothing to return (an empty list, or past the end of a one-level list).
    const LevelData* GetLevelData(int index);

    ReorderableLevelData _levelData;
    int _fixedLevelIndex = -1;
    int _previousRandomIndex = 0;
};
