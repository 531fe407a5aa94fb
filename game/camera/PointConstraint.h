#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

namespace engine {
class Rigidbody;
}

/// A soft spring that pulls a body toward a target object in every physics step, moving it with the
/// physics engine's kinematic move.
/// Not built by the game's scene (see docs/ARCHITECTURE.md, "Camera parts"); kept with its tests as
/// a soft pull toward a target on the physics step, for a camera or body that should trail one.
class PointConstraint : public engine::Component {
public:
    void FixedUpdate() override;

    /// Stiffness of the pull.
    float Beta = 0.02f;
    engine::Rigidbody* Object = nullptr;
    engine::GameObject* Target = nullptr;
    /// The constraint's own velocity, carried between steps.
    engine::Vector3 v{0.0f};
};
