/*
 * While following is on, draws both hand bodies toward their targets every frame.
 */
#include "game/ball/HandsFollowBallController.h"

#include "engine/core/Transform.h"
#include "engine/math/MathUtils.h"
#include "engine/physics/Rigidbody.h"

void HandsFollowBallController::Update() {
    if (!_shouldFollow) return;
    Follow(*_leftHand, *_leftHandFollowTarget);
    Follow(*_rightHand, *_rightHandFollowTarget);
}

void HandsFollowBallController::Follow(engine::Rigidbody& hand, const engine::Transform& target) const {
    // Motion left from earlier contacts is cleared, so it does not add to the move below, which at
    // factor 0.5 halves the gap.
    hand.SetVelocity(glm::vec3(0.0f));
    hand.SetAngularVelocity(glm::vec3(0.0f));
    hand.MovePosition(engine::Mathf::Lerp(hand.position(), target.position(), _followFactor));
}
