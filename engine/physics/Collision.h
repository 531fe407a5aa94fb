#pragma once

#include "engine/math/MathTypes.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Collider;
class Rigidbody;

/// A contact as one side sees it, passed to OnCollisionEnter/Exit. Valid during the callback only.
struct Collision {
    Collider* collider = nullptr;      // the other collider
    Rigidbody* rigidbody = nullptr;    // the other collider's body; null for a static collider
    Collider* thisCollider = nullptr;  // the receiving side's own collider
    /// First contact point, between the two surfaces (zero on exit).
    Vector3 point{0.0f};
    /// Unit contact normal pointing from the other collider toward this one (zero on exit).
    Vector3 normal{0.0f};
    /// This side's velocity minus the other's, as they were before the step's collision response (zero on
    /// exit).
    Vector3 relativeVelocity{0.0f};
};

/// A trigger overlap that began or ended, as one side sees it, passed to OnTriggerEnter/Exit. Valid during
/// the callback only.
struct TriggerContact {
    Collider* collider = nullptr;      // the other collider
    Collider* thisCollider = nullptr;  // the receiving side's own collider
    /// Where the other collider's body (a static collider: the collider) was when the overlap test saw the
    /// overlap begin or end: at the start of the step that reports it. A moving body has gone a step on by
    /// the time the report arrives.
    Pose otherPose;
};

/// What a ray or sweep touched. For a sweep, a collider already overlapping at the start has distance 0.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point{0.0f};
    Vector3 normal{0.0f};  // unit, pointing away from the collider's surface
    float distance = 0.0f;

    Rigidbody* rigidbody() const;
};

}  // namespace engine
