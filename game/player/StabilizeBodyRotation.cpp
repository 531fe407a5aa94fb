/*
 * Applies the upright torque once per physics step, with a fixed gain of 50.
 */
#include "game/player/StabilizeBodyRotation.h"

#include "game/player/UprightTorque.h"

void StabilizeBodyRotation::FixedUpdate() {
    ApplyUprightTorque(*_rigidBody, kGain);
}

bool StabilizeBodyRotation::SetEnabled(bool isEnabled) {
    Component::SetEnabled(isEnabled);
    return isEnabled;
}
