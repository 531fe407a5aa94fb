#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class ParticleSystem;
}
class GameManager;
class PlayerUpgradeManager;

/// The player's ball shows the upgrades bought before a level: a burst of particles for the arrow,
/// another for the size with a pop of the view that grows with every size raise, back to its own
/// size when the level starts.
class BallViewController : public engine::Component {
public:
    /// Keeps the view's scale; follows level starts, and on the player's ball the two slot raises.
    void Awake() override;

    /// One size step more: the view overshoots to 2.15 times its new size, then settles on it.
    void ScaleUp();

    bool _isPlayerBall = false;
    engine::ParticleSystem* _sizeUpgradeParticle = nullptr;
    engine::ParticleSystem* _arrowUpgradeParticle = nullptr;
    engine::GameObject* _view = nullptr;
    glm::vec3 _scaleChange{0.15f};

    /// The overshoot adds this many times the target to it.
    static constexpr float kOvershoot = 1.15f;
    static constexpr float kOvershootDuration = 0.3f;
    static constexpr float kSettleDuration = 0.15f;

private:
    void OnLevelStart(int levelIndex);
    static void Replay(engine::ParticleSystem& particles);

    glm::vec3 _defaultScale{1.0f};
    int _scaleCount = 0;
    GameManager* _gameManager = nullptr;
    PlayerUpgradeManager* _playerUpgradeManager = nullptr;
    engine::SequenceHandle _scaleUpSequence;
};
