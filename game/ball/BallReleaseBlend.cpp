/*
 * On a throw, measures the gap from the ball to the held ball, then shrinks it linearly to zero,
 * moving only the view.
 */
#include "game/ball/BallReleaseBlend.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/ball/BallController.h"

void BallReleaseBlend::Awake() {
    _ballController->ThrownEvent.Subscribe(this, &BallReleaseBlend::OnThrown);
}

void BallReleaseBlend::OnThrown(glm::vec3) {
    _offset = _heldBall->position() - transform().position();
    _left = _blendDuration;
    Place();
}

void BallReleaseBlend::LateUpdate() {
    if (_left <= 0.0f) return;
    _left = std::max(0.0f, _left - time().deltaTime());
    Place();
}

void BallReleaseBlend::Place() {
    // A zero duration ends here too, ahead of the division below.
    if (_left <= 0.0f || _blendDuration <= 0.0f) {
        _view->SetLocalPosition(glm::vec3(0.0f));
        return;
    }
    // With 0.1 s set and 0.05 s left, half the offset remains.
    _view->SetPosition(transform().position() + _offset * (_left / _blendDuration));
}
