#pragma once

#include "engine/core/Component.h"

namespace engine {
class Rigidbody;
}

/// Keeps the body on its own object upright with a gentle torque in every physics step.
class BodyRotationStabilizer : public engine::Component {
public:
    static constexpr float kGain = 25.0f;

    void Awake() override;
    void FixedUpdate() override;

    /// Looked up on the same object at creation.
    engine::Rigidbody* _rigidBody = nullptr;
};
