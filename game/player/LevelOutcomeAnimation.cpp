/*
 * Turns level events into one character's animation: completion and failure meet in a single
 * handler that weighs the outcome against the character's side, and a level load puts it back in
 * the moving state.
 */
#include "game/player/LevelOutcomeAnimation.h"

#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/player/HumanoidAnimationController.h"

void LevelOutcomeAnimation::Awake() {
    // A character shown without the level cycle (a test bench) simply never ends a level.
    if (GameManager* game = GameManager::Instance()) {
        game->LevelCompletedEvent.Subscribe(*this, [this](int) { OnLevelEnded(true); });
        game->LevelFailEvent.Subscribe(*this, [this](int) { OnLevelEnded(false); });
    }
    if (LevelManager* levels = LevelManager::Instance())
        levels->LevelLoadedEvent.Subscribe(*this, [this](int) { _animationController->PlayIdle(); });
}

void LevelOutcomeAnimation::OnLevelEnded(bool playerWon) {
    // Equality serves both sides: on a failed level playerWon is false, so a character with
    // _isMainPlayer false dances.
    if (playerWon == _isMainPlayer)
        _animationController->PlayDancing();
    else
        _animationController->PlayDeath();
}
