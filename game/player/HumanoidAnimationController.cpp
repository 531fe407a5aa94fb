/*
 * Measures how fast the figure moves and passes the number to the animator on its own object,
 * which turns it into a wobble; the Play methods only fire triggers. The ids are hashed from the
 * same names the animator hashes for itself, so both sides must keep the same spelling.
 */
#include "game/player/HumanoidAnimationController.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/FigureAnimator.h"

const int HumanoidAnimationController::DancingParameterId = FigureAnimator::StringToHash("Dancing");
const int HumanoidAnimationController::DeathParameterId = FigureAnimator::StringToHash("Death");
const int HumanoidAnimationController::MovingParameterId = FigureAnimator::StringToHash("Moving");
const int HumanoidAnimationController::SpeedParameterId = FigureAnimator::StringToHash("Speed");

void HumanoidAnimationController::Awake() {
    _animator = gameObject().GetComponent<FigureAnimator>();
    // Gives the first frame a starting point, so its speed is not measured from the world's
    // origin.
    _previousPosition = transform().position();
}

void HumanoidAnimationController::Update() {
    if (_body) {
        // This is the full length of the velocity, so falling counts as speed too.
        _speed = glm::length(_body->velocity());
    } else {
        // A frame that took no time moved nothing: the last speed stands.
        const float dt = time().deltaTime();
        const engine::Vector3 position = transform().position();
        // Moving 0.05 m in a frame of 0.02 s gives 2.5 m/s. A node that is teleported shows one
        // frame of very high speed.
        if (dt > 0.0f) _speed = glm::distance(position, _previousPosition) / dt;
        _previousPosition = position;
    }
    _animator->SetFloat(SpeedParameterId, _speed);
}

void HumanoidAnimationController::PlayDancing() {
    _animator->SetTrigger(DancingParameterId);
}

void HumanoidAnimationController::PlayDeath() {
    _animator->SetTrigger(DeathParameterId);
}

void HumanoidAnimationController::PlayIdle() {
    _animator->SetTrigger(MovingParameterId);
}
