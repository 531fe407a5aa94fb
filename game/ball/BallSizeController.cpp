/*
 * Awake must run before UpgradeSize, which scales from the size stored there.
 */
#include "game/ball/BallSizeController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"

void BallSizeController::Awake() {
    _scale = _ballView->transform().localScale();
    _currentScale = _scale;
}

float BallSizeController::GetSize() const {
    return _collider->radius() * _currentScale.x;
}

void BallSizeController::UpgradeSize(float sizeUpgradeFactor) {
    // Starts from the creation scale, so upgrades replace each other: 0.5 gives 1.5 times.
    _currentScale = _scale + _scale * sizeUpgradeFactor;
    _ballView->transform().SetLocalScale(_currentScale);
}
