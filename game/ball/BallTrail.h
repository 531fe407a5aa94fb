#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

/// A short trail behind a fast ball: ghosts of it at its last few drawn positions, the older the
/// smaller, shown only while the ball flies faster than _minSpeed. Deterministic: no random draw,
/// so a seeded game plays the same with it.
class BallTrail : public engine::Component {
public:
    void OnDisable() override;
    void LateUpdate() override;

    /// The ghosts, newest first; objects outside the ball so they stay where it was (and may go
    /// before it when the scene ends).
    std::vector<engine::Handle<engine::GameObject>> _ghosts;
    /// Metres per second of game time.
    float _minSpeed = 9.0f;
    /// The newest ghost's scale, the ball's view being 1; each older one shrinks by _shrink.
    float _firstScale = 0.85f;
    float _shrink = 0.8f;

private:
    void Hide();

    std::vector<glm::vec3> _recent;  // newest first
};
