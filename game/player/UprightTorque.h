#pragma once

namespace engine {
class Rigidbody;
}

/// One physics step of the upright-keeping torque: an angular acceleration toward the body's
/// heading without tilt (its forward flattened to the horizontal, world up as up), of gain per
/// radian of error, less the body's angular velocity. A body already upright and still is left
/// alone, so it may sleep.
void ApplyUprightTorque(engine::Rigidbody& body, float gain);
