#include "game/ball/BallTrail.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

void BallTrail::OnDisable() {
    Hide();
}

void BallTrail::Hide() {
    _recent.clear();
    for (const engine::Handle<engine::GameObject>& ghost : _ghosts)
        if (ghost && ghost->activeSelf()) ghost->SetActive(false);
}

void BallTrail::LateUpdate() {
    const engine::Rigidbody* body = gameObject().GetComponent<engine::Rigidbody>();
    if (!body || glm::length(body->velocity()) < _minSpeed) {
        if (!_recent.empty()) Hide();
        return;
    }
    if (time().deltaTime() <= 0.0f) return;  // a frame of no time leaves the trail as it is
    _recent.insert(_recent.begin(), transform().position());
    if (_recent.size() > _ghosts.size() + 1) _recent.pop_back();
    // The newest position is the ball itself; the ghosts trail from the one before.
    float scale = _firstScale;
    for (size_t i = 0; i < _ghosts.size(); ++i, scale *= _shrink) {
        if (!_ghosts[i]) continue;
        engine::GameObject& ghost = *_ghosts[i];
        const bool shown = i + 1 < _recent.size();
        if (ghost.activeSelf() != shown) ghost.SetActive(shown);
        if (!shown) continue;
        ghost.transform().SetPosition(_recent[i + 1]);
        ghost.transform().SetLocalScale(glm::vec3(scale));
    }
}
