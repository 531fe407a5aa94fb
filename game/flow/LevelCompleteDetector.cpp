/*
 * Every update turns both sides' brick counts into a share of the wall, raises it, then compares
 * it with the level's percentage. Ball counts arrive separately through events subscribed in Awake
 * and can end the level without the brick race. Both routes raise their win or loss only while the
 * game manager reports play as started. The finish flag guards the brick race alone and has to be
 * cleared for each new level.
 */
#include "game/flow/LevelCompleteDetector.h"

#include "engine/math/MathUtils.h"
#include "game/flow/GameManager.h"
#include "game/flow/WinAnimPlayer.h"
#include "game/player/PlayerDemolishScoreManager.h"
#include "game/player/PlayerScoreManager.h"

namespace {
/// A side the scene has not given a counter yet has knocked nothing loose.
int BricksOf(const PlayerDemolishScoreManager* counter) {
    return counter ? counter->GetDemolishedBrickCount() : 0;
}
}  // namespace

void LevelCompleteDetector::Awake() {
    Singleton::Awake();
    if (_mainPlayerScoreManager)
        _mainPlayerScoreManager->BallCollectedEvent.Subscribe(
            this, &LevelCompleteDetector::OnMainPlayerBallCollected);
    if (_botScoreManager)
        _botScoreManager->BallCollectedEvent.Subscribe(this, &LevelCompleteDetector::OnWrongAction);
    if (_gameManager)
        _gameManager->LevelCompletedEvent.Subscribe(this, &LevelCompleteDetector::OnLevelCompleted);
}

bool LevelCompleteDetector::IsGameStarted() const {
    return _gameManager && _gameManager->IsGameStarted();
}

void LevelCompleteDetector::OnProgressUpdated() {
    if (!IsGameStarted()) return;
    const int player = BricksOf(_mainPlayerDemolishScoreManager);
    const int bot = BricksOf(_botDemolishScoreManager);
    // An empty wall gives NaN: reported as it is, and it never reaches the threshold below.
    const float ratio = static_cast<float>(player + bot) / static_cast<float>(_totalBrickCountToDemolish);
    LevelProgressUpdateEvent.Raise(ratio);

    // The negated >= also returns for NaN, which a plain < would let through. With 200 bricks and
    // a 95 percent goal, 190 down gives 95 and passes; the epsilon absorbs rounding.
    if (!(ratio * 100.0f + engine::Mathf::kEpsilon >= _demolishPercentToCompleteLevel) ||
        _isDispatchedFinishEvent)
        return;
    // Set before any event goes out, and even if play has just ended, so later frames cannot
    // finish this level again.
    _isDispatchedFinishEvent = true;
    // The progress event's handlers may have ended play meanwhile.
    if (player < bot) {
        if (IsGameStarted()) LevelFailedEvent.Raise();
    } else if (IsGameStarted()) {
        LevelCompletedEvent.Raise();
    }
}

void LevelCompleteDetector::OnMainPlayerBallCollected(int count) {
    // Only the exact count wins, so passes beyond it raise nothing more.
    if (count != BallsCountForWin() || !IsGameStarted()) return;
    PlayWinAnimation();
    LevelCompletedEvent.Raise();
}

void LevelCompleteDetector::OnWrongAction(int count) {
    if (count != BallsCountForWin()) return;
    if (IsGameStarted()) LevelFailedEvent.Raise();
}

void LevelCompleteDetector::OnLevelCompleted(int) {
    PlayWinAnimation();
}

void LevelCompleteDetector::PlayWinAnimation() {
    if (_winAnimPlayer) _winAnimPlayer->Play();
}
