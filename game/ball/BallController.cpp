/*
 * Runs one ball from throw to blast to return. LateUpdate stores the body's velocity, and
 * OnCollisionEnter judges by that copy because the bounce has already changed the body's own. A
 * fast enough brick contact sweeps the path ahead, collects and kicks the bricks found, then damps
 * the rebound. Awake must run first, as FixedUpdate and Reset put the ball back to the position
 * recorded there.
 */
#include "game/ball/BallController.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/ball/BallHitParticleCreator.h"
#include "game/ball/BallSizeController.h"
#include "game/common/Layers.h"
#include "game/common/Tags.h"
#include "game/walls/WallCube.h"

void BallController::Awake() {
    _initialPosition = transform().position();
    _initialZPosition = _initialPosition.z;
    Enable(false);
}

engine::Bounds BallController::ArenaBox(float halfWidth, float height) {
    return engine::Bounds::FromMinMax({-halfWidth, 0.0f, -kPlaneTolerance},
                                      {halfWidth, height, kPlaneTolerance});
}

void BallController::FixedUpdate() {
    glm::vec3 position = _body->transform().position();
    // The local copy is corrected along with the transform, so the arena test below sees the ball
    // back in its plane.
    if (std::abs(position.z) > kPlaneTolerance) {
        position.z = _initialZPosition;
        _body->transform().SetPosition(position);
    }
    if (!_arena) return;
    // Out there no tap can fetch it and the level can never end.
    engine::Bounds kept = *_arena;
    // Expand grows the whole size, so twice the margin adds kArenaMargin on each side: a half
    // width of 4 keeps x within ±4.5.
    kept.Expand(2.0f * kArenaMargin);
    if (!kept.Contains(position)) {
        engine::Log::Warning(gameObject().name() + " left the arena at x " + std::to_string(position.x) +
                             ", y " + std::to_string(position.y) + "; back at its thrower's spot");
        Reset();
    }
}

void BallController::LateUpdate() {
    _currentVelocity = _body->velocity();
}

void BallController::OnCollisionEnter(const engine::Collision& collision) {
    if (BallHitParticleCreator* sparks = BallHitParticleCreator::Instance())
        sparks->CreateParticleAtPosition(collision.point);
    if (!collision.collider->gameObject().CompareTag(Tags::WallCube)) return;
    // ExplodeWalls divides by this speed, so a non-negative minimum also keeps zero out of that
    // division.
    if (!(glm::length(_currentVelocity) > _minSpeedToBeDestructing)) return;
    ExplodeWalls();
    RestrictBounce();
}

void BallController::ExplodeWalls() {
    const float hitRadius = _ballSizeController->GetSize() * kHitRadiusFactor;
    const float speed = glm::length(_currentVelocity);
    // Reach grows with speed: a curve value of 0.5 at speed 10 sweeps 5 units ahead.
    const float reach = _affectRadiusFactor.Evaluate(_upgradeFactor) * speed;
    std::vector<engine::RaycastHit>& hits = _blastHits;
    scene().System<engine::PhysicsWorld>().SphereCastAll(
        hits, transform().position(), hitRadius, _currentVelocity / speed, reach, Layers::DefaultMask);

    // Counted before any brick moves: the counters see the blast as it was found.
    HitBrickWallEvent.Raise(static_cast<int>(hits.size()));

    const float kick = _forceFactor.Evaluate(_upgradeFactor);
    for (const engine::RaycastHit& hit : hits) {
        engine::Rigidbody* body = hit.rigidbody();
        WallCube* brick = body ? body->gameObject().GetComponent<WallCube>() : nullptr;
        // The count raised above includes such hits; they are only left out of collecting and
        // kicking.
        if (!brick) continue;
        brick->Collect(_isEnemyBall);
        // Sideways in the play plane, whatever the ball's direction.
        const glm::vec2 u = engine::Random::InsideUnitCircle();
        // The random vector is at most one long, so kick caps the speed added, whatever the
        // brick's mass.
        body->AddForce(glm::vec3(u.x, u.y, 0.0f) * kick, engine::ForceMode::VelocityChange);
    }
}

void BallController::RestrictBounce() {
    // Tests the velocity after the bounce, not the stored one: with the defaults 10 drops to 2,
    // while 9 stays 9.
    if (!(glm::length(_body->velocity()) > _bounceRestrictingThreshold)) return;
    _body->SetVelocity(_body->velocity() * _bounceRestrictingFactor);
    _body->SetAngularVelocity(_body->angularVelocity() * _bounceRestrictingFactor);
}

void BallController::ThrowBall(const glm::vec3& velocity) {
    _body->SetVelocity(velocity * _velocityFactor);
    ThrownEvent.Raise(velocity * _velocityFactor);
}

void BallController::Enable(bool isEnabled) {
    gameObject().SetActive(isEnabled);
}

void BallController::StopMovement() {
    _body->SetVelocity(glm::vec3(0.0f));
    _body->SetAngularVelocity(glm::vec3(0.0f));
}

void BallController::TakeBall(engine::Transform& parent) {
    // Cleared so that the next flight can score again.
    _isPassedThroughBasket = false;
    StopMovement();
    Enable(false);
    transform().SetParent(&parent, true);
}

void BallController::Reset() {
    _isPassedThroughBasket = false;
    Enable(false);
    StopMovement();
    transform().SetPosition(_initialPosition);
}

void BallController::OnBallPassedThroughBasket() {
    if (_isPassedThroughBasket) return;
    // Set before raising, so a listener that calls back in cannot raise the event twice.
    _isPassedThroughBasket = true;
    PassedThroughBasketEvent.Raise();
}

glm::vec3 BallController::Velocity() const {
    return _body->velocity();
}

void BallController::SetVelocity(const glm::vec3& velocity) {
    _body->SetVelocity(velocity);
}
