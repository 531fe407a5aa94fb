#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {
class Rigidbody;
}

/// A constant extra pull on the body of its own object, every physics step.
class CustomGravity : public engine::Component {
public:
    void Awake() override;
    void FixedUpdate() override;

    void SetYGravity(float yGravity) { force.y = yGravity; }
    engine::Rigidbody* Body() const { return _body; }

    glm::vec3 force{0.0f, -9.81f, 0.0f};
    engine::ForceMode forceMode = engine::ForceMode::Acceleration;

private:
    engine::Rigidbody* _body = nullptr;
};
