#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Rigidbody;
}

/// Snaps a set of bodies back to their recorded local placement: they are hidden and pinned for a
/// short real-time moment, then shown again at rest.
class BodyResetter : public engine::Component {
public:
    void Awake() override;
    void FixedUpdate() override;
    void Reset();

    std::vector<engine::Rigidbody*> _bodies;
    std::vector<glm::quat> _localRotations;
    std::vector<glm::vec3> _localPositions;
    bool _shouldReset = false;
    /// Real seconds the bodies stay pinned.
    float _resetDuration = 0.05f;

private:
    engine::TweenHandle
        _reactivation;  // a second Reset replaces it, so the bodies stay pinned until the later one
};
