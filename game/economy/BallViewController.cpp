/*
 * Plays the upgrade effects on the ball view. On the player's ball, a slot 0 raise replays
 * particles, while a slot 1 raise also calls ScaleUp, which counts the raise and animates to a
 * size derived from that count. A level start clears the count and restores the scale captured in
 * Awake.
 */
#include "game/economy/BallViewController.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/economy/PlayerUpgradeManager.h"
#include "game/flow/GameManager.h"

void BallViewController::Awake() {
    _scaleCount = 0;
    _defaultScale = _view->transform().localScale();
    _gameManager = GameManager::Instance();
    _playerUpgradeManager = PlayerUpgradeManager::Instance();
    _gameManager->LevelStartEvent.Subscribe(this, &BallViewController::OnLevelStart);
    if (!_isPlayerBall) return;
    _playerUpgradeManager->Slot0UpgradeEvent.Subscribe(*this, [this] { Replay(*_arrowUpgradeParticle); });
    _playerUpgradeManager->Slot1UpgradeEvent.Subscribe(*this, [this] {
        Replay(*_sizeUpgradeParticle);
        ScaleUp();
    });
}

void BallViewController::ScaleUp() {
    ++_scaleCount;
    // The old sequence must stop first, or it would keep writing the scale alongside the new one.
    _scaleUpSequence.Kill();
    engine::Transform& view = _view->transform();
    view.SetLocalScale(_defaultScale);
    // Built from the base scale, so an interrupted pop adds no error: base 1, step 0.15 and count
    // 2 give 1.3, overshooting to 2.795.
    const glm::vec3 target = _defaultScale + static_cast<float>(_scaleCount) * _scaleChange;
    const glm::vec3 overshoot = target + kOvershoot * target;
    _scaleUpSequence = engine::Tweens::Sequence(scene())
                           .Append(engine::Tweens::ScaleTo(view, overshoot, kOvershootDuration))
                           .Append(engine::Tweens::ScaleTo(view, target, kSettleDuration))
                           .SetLink(*_view);
}

void BallViewController::OnLevelStart(int /*levelIndex*/) {
    if (!_isPlayerBall || _scaleCount == 0) return;
    _scaleCount = 0;
    _scaleUpSequence.Kill();
    _view->transform().SetLocalScale(_defaultScale);
}

void BallViewController::Replay(engine::ParticleSystem& particles) {
    particles.Stop();
    particles.Play();
}
