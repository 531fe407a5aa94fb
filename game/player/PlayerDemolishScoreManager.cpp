#include "game/player/PlayerDemolishScoreManager.h"

#include "game/ball/BallController.h"
#include "game/flow/GameManager.h"
#include "game/player/DemolishScorePanel.h"

void PlayerDemolishScoreManager::Awake() {
    _ballController->HitBrickWallEvent.Subscribe(this, &PlayerDemolishScoreManager::OnHitBrickWall);
}

void PlayerDemolishScoreManager::Reset() {
    _demolishedBrickCount = 0;
    if (_demolishScorePanel) _demolishScorePanel->Reset();
}

void PlayerDemolishScoreManager::OnHitBrickWall(int count) {
    // Once a level is decided its score stands: a ball still flying knocks bricks loose for nobody, so
    // the counters, the panels' shares and the reward stay those of the decision.
    if (const GameManager* manager = GameManager::Instance(); manager && !manager->IsGameStarted()) return;
    _demolishedBrickCount += count;
    if (_demolishScorePanel) _demolishScorePanel->SetScore(_demolishedBrickCount);
}
