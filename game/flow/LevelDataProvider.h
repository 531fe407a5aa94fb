#pragma once

#include "engine/core/Component.h"
#include "game/flow/LevelData.h"

/// Maps a level index to an authored level; past the last one it picks earlier levels at random
/// (never the first), avoiding the one picked last time. An entry without a template (a level
/// whose content could not be read) keeps its place, so every later level keeps its number.
class LevelDataProvider : public engine::Component {
public:
    /// Entry `index` as authored (it may have no template), or a random playable pick past the end;
    /// null for a negative index or when no entry has a template.
    const LevelData* GetLevelData(int index);

    ReorderableLevelData _levelData;
    int _fixedLevelIndex = -1;
    int _previousRandomIndex = 0;

private:
    const LevelData* PickPastTheEnd();
};
