/*
 * Finds the rigid body once, then passes it to ApplyUprightTorque in each physics step, so the
 * object must carry one.
 */
#include "game/player/BodyRotationStabilizer.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/UprightTorque.h"

void BodyRotationStabilizer::Awake() {
    _rigidBody = gameObject().GetComponent<engine::Rigidbody>();
}

void BodyRotationStabilizer::FixedUpdate() {
    ApplyUprightTorque(*_rigidBody, kGain);
}
