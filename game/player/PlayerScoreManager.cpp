/*
 * Counts the ball's passes through the basket, marks each on the panel if there is one, and
 * announces the new total.
 */
#include "game/player/PlayerScoreManager.h"

#include "game/ball/BallController.h"
#include "game/player/BallScorePanel.h"

void PlayerScoreManager::Awake() {
    _ballController->PassedThroughBasketEvent.Subscribe(this, &PlayerScoreManager::OnBallPassedThroughBasket);
}

void PlayerScoreManager::Reset() {
    _collectedBalls = 0;
    if (_ballScorePanel) _ballScorePanel->Reset();
}

void PlayerScoreManager::OnBallPassedThroughBasket() {
    _collectedBalls += 1;
    if (_ballScorePanel) _ballScorePanel->AddBallScore();
    // Raised last, so listeners find the count and panel already updated.
    BallCollectedEvent.Raise(_collectedBalls);
}
