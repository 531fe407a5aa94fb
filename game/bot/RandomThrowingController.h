#pragma once

#include <glm/vec3.hpp>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"
#include "game/bot/AIDirectionType.h"

class BotJoystickController;
class BotThrowingVectorProvider;

/// The bot's ordinary throw: one drag aimed with the vector it is given and released with a fresh
/// vector of the same kind (new force, new jitter, new brick search), not tested against walls
/// again. Owned by the bot controller; one throw at a time.
class RandomThrowingController {
public:
    RandomThrowingController(BotJoystickController& botJoystickController,
                             BotThrowingVectorProvider& botThrowingVectorProvider);
    ~RandomThrowingController() { Stop(); }
    RandomThrowingController(const RandomThrowingController&) = delete;
    RandomThrowingController& operator=(const RandomThrowingController&) = delete;

    /// Replaces the throw in progress, if any, without running its end. finishCallback (may be
    /// empty) runs once the throw has ended, 0.85 s to 2.75 s of game time later.
    void Throw(const glm::vec3& throwingVector, AIDirectionType directionType,
               engine::TweenCallback finishCallback);
    /// Kills the throw in progress; its finish callback never runs.
    void Stop() { _controlSequence.Kill(); }

    /// Seconds before the end, on top of a uniform [0, 1].
    static constexpr float kEndPause = 0.25f;

private:
    engine::SequenceHandle _controlSequence;
    BotJoystickController* _botJoystickController;
    BotThrowingVectorProvider* _botThrowingVectorProvider;
};
