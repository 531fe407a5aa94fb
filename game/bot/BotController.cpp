/*
 * Keeps the bot throwing by handing ThrowBall to each throw as its finish callback. Level start
 * and the delayed restart enter this loop. Reset breaks it by killing both routines and the delay,
 * so no callback is left to continue it.
 */
#include "game/bot/BotController.h"

#include "engine/tween/Tweens.h"
#include "game/bot/BasketPerfectThrowingController.h"
#include "game/bot/BotThrowingVectorProvider.h"
#include "game/flow/GameManager.h"
#include "game/player/PlayerController.h"

void BotController::Awake() {
    _gameManager = GameManager::Instance();
    _gameManager->LevelStartEvent.Subscribe(this, &BotController::OnLevelStart);
    _basketPerfectThrowingController = gameObject().GetComponent<BasketPerfectThrowingController>();
    _randomThrowing.emplace(*_botJoystickController, *_botThrowingVectorProvider);
    _playerController->OpponentBallHitEvent.Subscribe(this, &BotController::OnOpponentBallHit);
}

void BotController::ThrowBall() {
    if (!_gameManager->IsGameStarted()) return;
    // The draw also writes the kind into _currentDirectionType, so it must come before the branch
    // that reads it.
    const glm::vec3 vector =
        _botThrowingVectorProvider->GetProperThrowingDirectionFactor(_currentDirectionType);
    auto next = [this] { ThrowBall(); };
    if (_currentDirectionType == AIDirectionType::Basket)
        _basketPerfectThrowingController->Throw(next);
    else
        _randomThrowing->Throw(vector, _currentDirectionType, next);
}

void BotController::Reset() {
    _randomThrowing->Stop();
    _basketPerfectThrowingController->Stop();
    _delayTween.Kill();
}

void BotController::OnLevelStart(int /*levelIndex*/) {
    if (enabled()) ThrowBall();
}

void BotController::OnOpponentBallHit() {
    Reset();
    // Reset has already killed an earlier delay: hits at 0 s and 1 s lead to one restart, at 3 s.
    _delayTween = engine::Tweens::DelayedCall(
        scene(), kRestartDelay, [this] { ThrowBall(); }, /*unscaled*/ true);
}
