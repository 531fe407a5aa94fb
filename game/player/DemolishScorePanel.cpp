/*
 * Writes the score into the wired label as plain decimal text.
 */
#include "game/player/DemolishScorePanel.h"

#include <string>

#include "engine/ui/UiLabel.h"

void DemolishScorePanel::SetScore(int score) {
    _scoreText->SetText(std::to_string(score));
}
