/*
 * Adds up the brick counts reported by the ball's wall hits and shows the total on the panel, if
 * there is one.
 */
#include "game/player/PlayerDemolishScoreManager.h"

#include "game/ball/BallController.h"
#include "game/player/DemolishScorePanel.h"

void PlayerDemolishScoreManager::Awake() {
    _ballController->HitBrickWallEvent.Subscribe(this, &PlayerDemolishScoreManager::OnHitBrickWall);
}

void PlayerDemolishScoreManager::Reset() {
    _demolishedBrickCount = 0;
    if (_demolishScorePanel) _demolishScorePanel->Reset();
}

void PlayerDemolishScoreManager::OnHitBrickWall(int count) {
    _demolishedBrickCount += count;
    // The panel gets the total, not the increment: hits of 3 and 2 show 5.
    if (_demolishScorePanel) _demolishScorePanel->SetScore(_demolishedBrickCount);
}
