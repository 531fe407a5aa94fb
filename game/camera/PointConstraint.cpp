/*
 * Accumulates a damped velocity toward the target and moves the body by it.
 */
#include "game/camera/PointConstraint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

void PointConstraint::FixedUpdate() {
    if (!Object || !Target) return;
    const float dt = time().deltaTime();
    const engine::Vector3 position = Object->position();
    // Dividing by dt cancels the later v * dt: from rest, 1 unit away moves 0.02 × 0.9 = 0.018 for
    // any dt.
    v += -(Beta / dt) * (position - Target->transform().position());
    v *= 0.9f;
    Object->MovePosition(position + v * dt);
}
