#pragma once

#include <string>

#include "engine/ui/UiLabel.h"

/// The level label: "Lv. " and the level number.
class LevelText : public engine::Component {
public:
    void SetLevelIndex(int levelIndex) { _levelText->SetText("Lv. " + std::to_string(levelIndex)); }

    engine::UiLabel* _levelText = nullptr;
};
