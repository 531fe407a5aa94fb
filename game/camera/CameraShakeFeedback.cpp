/*
 * Subscribes to ball, character and basket events at creation and turns each into stress on one
 * shakeable transform. The stress settings are read when an event fires, so later changes to them
 * take effect.
 */
#include "game/camera/CameraShakeFeedback.h"

#include <algorithm>

#include "game/ball/BallController.h"
#include "game/ball/BasketController.h"
#include "game/camera/ShakeableTransform.h"
#include "game/player/PlayerController.h"

void CameraShakeFeedback::Awake() {
    for (BallController* ball : _balls)
        ball->HitBrickWallEvent.Subscribe(*this, [this](int bricks) {
            if (bricks > 0) _shakeableTransform->InduceStress(BlastStress(bricks));
        });
    for (PlayerController* character : _characters)
        character->OpponentBallHitEvent.Subscribe(
            *this, [this] { _shakeableTransform->InduceStress(_characterHitStress); });
    if (_basket)
        _basket->BallPassedEvent.Subscribe(
            *this, [this](BallController*) { _shakeableTransform->InduceStress(_basketStress); });
}

float CameraShakeFeedback::BlastStress(int bricks) const {
    if (bricks <= 0) return 0.0f;
    // With _bigBlastBricks at 14, 1 brick gives share 0 and 14 give 13 / 13 = 1. The max keeps the
    // divisor from reaching 0 when _bigBlastBricks is 1.
    const float share = static_cast<float>(bricks - 1) / static_cast<float>(std::max(1, _bigBlastBricks - 1));
    return _blastStress.Lerp(share);
}
