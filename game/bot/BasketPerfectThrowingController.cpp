/*
 * Plays a basket throw as two drags. Throw starts the first one, whose release arms a check;
 * Update waits for that check to pass and starts the second, which carries the caller's callback.
 * Both go through Attempt, which kills the running sequence before it plays a new one.
 */
#include "game/bot/BasketPerfectThrowingController.h"

#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "game/bot/BotDragSequence.h"
#include "game/bot/BotThrowingVectorProvider.h"

void BasketPerfectThrowingController::Update() {
    if (!_shouldCheckSecondAttempt) return;
    const bool falling = _ballBody->velocity().y < 0.0f;
    if (!falling && time().timeAsDouble() - _firstReleaseTime < _secondAttemptTimeout) return;
    // Cleared before the attempt, so later frames do not start it again.
    _shouldCheckSecondAttempt = false;
    Attempt(1.0f, _finishCallback, nullptr);
}

void BasketPerfectThrowingController::Throw(engine::TweenCallback finishCallback) {
    _finishCallback = std::move(finishCallback);
    Attempt(kFirstAttemptForce, nullptr, [this] {
        _shouldCheckSecondAttempt = true;
        _firstReleaseTime = time().timeAsDouble();
    });
}

void BasketPerfectThrowingController::Stop() {
    _shouldCheckSecondAttempt = false;
    _controlSequence.Kill();
}

void BasketPerfectThrowingController::Attempt(float forceMultiplier, engine::TweenCallback finishCallback,
                                              engine::TweenCallback thrownCallback) {
    BotThrowingVectorProvider* provider = _botThrowingVectorProvider;
    const glm::vec3 vector = provider->GetThrowingVector(AIDirectionType::Basket);
    _controlSequence.Kill();
    _controlSequence = BotDragSequence::Play(
        *_botJoystickController, vector,
        [provider, forceMultiplier] {
            // Drawn anew at the release, so the aim follows the basket and bot as they stand then;
            // the multiplier scales this arrow, not the one aimed with.
            return provider->GetThrowingVector(AIDirectionType::Basket) * forceMultiplier;
        },
        std::move(thrownCallback), kEndPause, std::move(finishCallback));
}
