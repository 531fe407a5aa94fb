#include "game/ball/BasketController.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/ball/BallController.h"
#include "game/common/Tags.h"
#include "game/walls/TriggerEventHandler.h"

void BasketController::Awake() {
    _topTriggerHandler->TriggerEnterEvent.Subscribe(this, &BasketController::OnTopTriggerEnter);
    _topTriggerHandler->TriggerExitEvent.Subscribe(this, &BasketController::CheckBallPass);
}

void BasketController::Reset() {
    _topEnteredTransforms.clear();
}

void BasketController::OnTopTriggerEnter(const engine::TriggerContact& contact) {
    engine::Rigidbody* body = BallBodyOf(*contact.collider);
    if (!body || !IsFromTopToBottom(*body)) return;
    const float cameFrom = HeightAStepBefore(*body, contact.otherPose.position.y);
    if (!(cameFrom > _colliderTransform->position().y + kRimMargin)) return;
    // The same ball may be listed twice; a pass clears the list anyway.
    _topEnteredTransforms.emplace_back(&body->transform());
}

void BasketController::CheckBallPass(const engine::TriggerContact& contact) {
    engine::Rigidbody* body = BallBodyOf(*contact.collider);
    if (!body) return;
    const engine::Handle<engine::Transform> node(&body->transform());
    if (std::find(_topEnteredTransforms.begin(), _topEnteredTransforms.end(), node) ==
        _topEnteredTransforms.end())
        return;
    if (!IsFromTopToBottom(*body)) return;
    if (!(contact.otherPose.position.y < _colliderTransform->position().y - kRimMargin)) return;
    BallController* ball = body->gameObject().GetComponent<BallController>();
    if (!ball || ball->IsPassedThroughBasket()) return;

    // One passage scores once: a second ball that came in with this one cannot score on it.
    _topEnteredTransforms.clear();
    ball->OnBallPassedThroughBasket();
    BallPassedEvent.Raise(ball);
}

engine::Rigidbody* BasketController::BallBodyOf(const engine::Collider& other) {
    return other.gameObject().CompareTag(Tags::Ball) ? other.attachedRigidbody() : nullptr;
}

bool BasketController::IsFromTopToBottom(const engine::Rigidbody& body) {
    const glm::vec3 velocity = body.velocity();
    // The dot product of the unit velocity with down, without dividing: a ball at rest is not falling.
    return -velocity.y > kMinDownwardShare * glm::length(velocity);
}

float BasketController::HeightAStepBefore(const engine::Rigidbody& body, float height) const {
    return height - body.velocity().y * time().fixedDeltaTime();
}
