/*
 * Plays one drag for a kind already chosen, asking the provider for a second vector at the
 * release.
 */
#include "game/bot/RandomThrowingController.h"

#include "game/bot/BotDragSequence.h"
#include "game/bot/BotThrowingVectorProvider.h"

RandomThrowingController::RandomThrowingController(BotJoystickController& botJoystickController,
                                                   BotThrowingVectorProvider& botThrowingVectorProvider)
    : _botJoystickController(&botJoystickController),
      _botThrowingVectorProvider(&botThrowingVectorProvider) {}

void RandomThrowingController::Throw(const glm::vec3& throwingVector, AIDirectionType directionType,
                                     engine::TweenCallback finishCallback) {
    // Killed first, so two drags never drive the joystick together and the old finish callback
    // cannot start another throw.
    _controlSequence.Kill();
    // A local copy lets the lambda hold the provider without depending on this object.
    BotThrowingVectorProvider* provider = _botThrowingVectorProvider;
    _controlSequence = BotDragSequence::Play(
        *_botJoystickController, throwingVector,
        [provider, directionType] { return provider->GetThrowingVector(directionType); }, nullptr, kEndPause,
        std::move(finishCallback));
}
