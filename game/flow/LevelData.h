#pragma once

#include <string>
#include <vector>

#include "engine/core/Scene.h"

/// One authored level: the template whose root carries a Level component. A level whose content
/// could not be read has no template.
struct LevelData {
    engine::Prefab levelTemplate;
    /// How the level is known where it was authored (its name and picture), for messages.
    std::string description;

    bool IsPlayable() const { return static_cast<bool>(levelTemplate); }
};

/// The authored levels in play order.
using ReorderableLevelData = std::vector<LevelData>;
