#pragma once

#include <vector>

#include "engine/core/Scene.h"

/// One authored level: the template whose root carries a Level component.
struct LevelData {
    engine::Prefab levelTemplate;
};

/// The authored levels in play order.
using ReorderableLevelData = std::vector<LevelData>;
