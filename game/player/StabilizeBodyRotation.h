#pragma once

#include "engine/core/Component.h"

namespace engine {
class Rigidbody;
}

/// Keeps a body upright with a strong torque in every physics step while enabled (the hit flash
/// switches it off while the character is stunned).
class StabilizeBodyRotation : public engine::Component {
public:
    static constexpr float kGain = 50.0f;

    void FixedUpdate() override;
    /// Switches the component; returns isEnabled.
    bool SetEnabled(bool isEnabled);

    /// Set in the scene.
    engine::Rigidbody* _rigidBody = nullptr;
};
