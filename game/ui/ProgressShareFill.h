#pragma once

#include "engine/core/Component.h"

namespace engine {
class UiSlider;
}
class PlayerDemolishScoreManager;

/// Splits the level's progress bar by side: the bar's own fill shows both sides' progress toward the
/// level's end in the bot's colour, and this slider's fill, over it from the left, the player's part
/// of it in the player's colour. Follows the counters after every frame's updates.
class ProgressShareFill : public engine::Component {
public:
    void LateUpdate() override;

    /// The bar showing both sides' progress.
    engine::UiSlider* _totalSlider = nullptr;
    /// The player's part, drawn over it.
    engine::UiSlider* _playerSlider = nullptr;
    PlayerDemolishScoreManager* _mainPlayer = nullptr;
    PlayerDemolishScoreManager* _bot = nullptr;
};
