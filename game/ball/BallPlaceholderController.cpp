/*
 * Switches a thrower's hands between holding a ball and having thrown it, through the shown ball,
 * the hand follower and a flag that tells the delayed release whether a new ball has been taken
 * since.
 */
#include "game/ball/BallPlaceholderController.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/ball/HandBallController.h"
#include "game/ball/HandsFollowBallController.h"
#include "game/walls/BodyResetter.h"

void BallPlaceholderController::EnableCurrentPlaceholder() {
    _isPlaceholderEnabled = true;
    _ballPlaceholder->gameObject().SetActive(true);
    _handsFollowBallController->ShouldFollow(true);
    _bodyResetter->Reset();
}

void BallPlaceholderController::ThrowBall() {
    _ballPlaceholder->gameObject().SetActive(false);
    // Following must stop first, or the next HandBallController update would ease the ball away
    // from its forward snap.
    _ballController->ShouldFollowPosition(false);
    _ballController->ThrowBall();
    _isPlaceholderEnabled = false;
    engine::Tweens::DelayedCall(
        scene(), kHandsReleaseDelay,
        [this] {
            // A ball taken again meanwhile keeps the hands on it.
            if (!_isPlaceholderEnabled) _handsFollowBallController->ShouldFollow(false);
            _ballController->ShouldFollowPosition(true);
        },
        true)
        .SetLink(gameObject());
}
