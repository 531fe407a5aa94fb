#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Rigidbody;
}
class BotJoystickController;
class BotThrowingVectorProvider;

/// The bot's basket throw, on the bot's node: a drag at the basket at 1.2 times the force, then,
/// once the ball starts to fall (past the top of its arc), a second drag at the plain force: its
/// tap brings the character to the ball wherever it is, and it throws from there.
class BasketPerfectThrowingController : public engine::Component {
public:
    /// Watches for the ball's descent while a first attempt is out.
    void Update() override;
    void OnDestroy() override { Stop(); }

    /// Replaces any throw in progress. finishCallback (may be empty) runs once, when the second
    /// attempt has ended.
    void Throw(engine::TweenCallback finishCallback);
    /// Back to idle from any state; the finish callback never runs.
    void Stop();

    BotJoystickController* _botJoystickController = nullptr;
    BotThrowingVectorProvider* _botThrowingVectorProvider = nullptr;
    /// The bot's ball.
    engine::Rigidbody* _ballBody = nullptr;
    /// Game seconds after the first release at which the second attempt runs even if the ball has
    /// not started to fall: a release that threw nothing (the ball not in hand, a teleport under
    /// way) leaves it lying still, and the bot must not wait on it forever. A thrown ball peaks
    /// well before this.
    float _secondAttemptTimeout = 3.0f;

    static constexpr float kFirstAttemptForce = 1.2f;
    /// Seconds before the end of an attempt, on top of a uniform [0, 1].
    static constexpr float kEndPause = 0.5f;

private:
    void Attempt(float forceMultiplier, engine::TweenCallback finishCallback,
                 engine::TweenCallback thrownCallback);

    engine::SequenceHandle _controlSequence;
    engine::TweenCallback _finishCallback;
    bool _shouldCheckSecondAttempt = false;
    double _firstReleaseTime = 0.0;
};
