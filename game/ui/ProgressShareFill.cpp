/*
 * Scales the total bar by the player's share of the bricks: 30 against 10 at a total of 0.6 gives
 * 0.45.
 */
#include "game/ui/ProgressShareFill.h"

#include "engine/ui/UiSlider.h"
#include "game/player/PlayerDemolishScoreManager.h"

void ProgressShareFill::LateUpdate() {
    const int player = _mainPlayer->GetDemolishedBrickCount();
    const int both = player + _bot->GetDemolishedBrickCount();
    const float share = both > 0 ? static_cast<float>(player) / static_cast<float>(both) : 0.0f;
    const float value = _totalSlider->value() * share;
    if (value != _playerSlider->value()) _playerSlider->SetValue(value);
}
