/*
 * Keeps the index of the next icon to light; adding advances it, resetting returns it to the
 * first. Each slot must be filled.
 */
#include "game/player/BallScorePanel.h"

#include "game/player/UIBallVisibilityHandler.h"

void BallScorePanel::AddBallScore() {
    if (_currentBallIndex >= static_cast<int>(_uiBalls.size())) return;
    _uiBalls[static_cast<size_t>(_currentBallIndex)]->Enable(true);
    ++_currentBallIndex;
}

void BallScorePanel::Reset() {
    _currentBallIndex = 0;
    for (UIBallVisibilityHandler* ball : _uiBalls) ball->Enable(false);
}
