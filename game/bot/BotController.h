#pragma once

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenHandle.h"
#include "game/bot/AIDirectionType.h"
#include "game/bot/RandomThrowingController.h"
#include "game/common/ResettableBehaviour.h"

class BasketPerfectThrowingController;
class BotJoystickController;
class BotThrowingVectorProvider;
class GameManager;
class PlayerController;

/// The bot's turn loop, on the bot's character, below its rig's root: from level start it throws,
/// one throw after another, basket throws through the basket routine on its own node and every
/// other kind through the ordinary routine. A ball striking the bot stops the loop, which resumes
/// 2 s of real time after the last hit. Switched on or off by each level; reset at every load.
class BotController : public ResettableBehaviour {
public:
    /// Subscribes to level start and to its character's hits; finds the basket routine.
    void Awake() override;
    void OnDestroy() override { _delayTween.Kill(); }

    /// Enables this component and shows or hides the bot's whole rig (the parent of its node).
    void IsEnabled(bool isEnabled) {
        SetEnabled(isEnabled);
        if (engine::Transform* rig = transform().parent()) rig->gameObject().SetActive(isEnabled);
    }
    /// Starts one throw, and through its end the next; nothing while the game is not started.
    void ThrowBall();
    /// Stops both routines and the pending restart: idle until the next level start.
    void Reset() override;
    /// Starts the loop when this component is enabled.
    void OnLevelStart(int levelIndex);
    /// Stops the throw under way and restarts the loop 2 s of real time later.
    void OnOpponentBallHit();

    PlayerController* _playerController = nullptr;
    BotJoystickController* _botJoystickController = nullptr;
    BotThrowingVectorProvider* _botThrowingVectorProvider = nullptr;

    /// Real seconds, unaffected by slow motion, from a hit to the next throw.
    static constexpr float kRestartDelay = 2.0f;

private:
    BasketPerfectThrowingController* _basketPerfectThrowingController = nullptr;
    std::optional<RandomThrowingController> _randomThrowing;
    GameManager* _gameManager = nullptr;
    engine::TweenHandle _delayTween;
    AIDirectionType _currentDirectionType = AIDirectionType::Randrom;
};
