#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/PhysicsTypes.h"

class btCollisionObject;
class btCompoundShape;
class btRigidBody;

namespace engine {

class Collider;
class PhysicsWorld;
class Rigidbody;
struct TransformWatch;

// What the physics world keeps on each collider and body: where it is filed in Bullet and what the sync and
// the step work from. This is all of the components' state the world reads or writes besides their public
// settings; only engine/physics touches it (Collider::binding(), Rigidbody::binding()).

/// A collider's place in the world.
struct ColliderBinding {
    /// Out of the world; waiting for the next sync to find its place; a Bullet object of its own (static
    /// colliders and triggers); a child of its body's shape.
    enum class Mode : uint8_t { Out, Pending, Own, Child };

    PhysicsWorld* world = nullptr;
    TransformWatch* watch = nullptr;
    Mode mode = Mode::Out;
    bool attachQueued = false;
    Rigidbody* body = nullptr;                  // the body it rides on (Child, or a trigger riding a body)
    std::unique_ptr<btCollisionObject> object;  // static colliders and triggers have their own
    Pose offset;                                // Child: placement in its body's frame
    uint32_t syncedChangeCount = 0;             // its transform's change count as last filed
    uint32_t serial = 0;  // order of first registration in its world: contact pairs sort by it
    std::vector<Handle<Collider>> ignored;
};

/// A body's place in the world and what the last step left on it.
struct BodyBinding {
    /// How Bullet holds the body: standing kinematic bodies are filed as static until something moves them.
    enum class Kind : uint8_t { Free, Standing, Moving };

    TransformWatch* watch = nullptr;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<Collider*> solids;    // compound children, in child order
    std::vector<Collider*> triggers;  // triggers riding on this body (own Bullet objects)
    Kind kind = Kind::Standing;       // as filed in Bullet
    bool registered = false;
    bool inWorld = false;
    bool refileQueued = false;
    bool hasMoveTarget = false;
    bool activeBeforeStep = false;
    bool interpolating = false;
    Pose moveTarget;
    Pose previous;
    Pose current;
    uint32_t syncedChangeCount = 0;  // its transform's change count as last filed or written
    Vector3 velocityBeforeStep{0.0f};
    Pose poseBeforeStep;  // where the last step's overlap tests saw it
    uint32_t depth = 0;   // hierarchy depth: parents write their poses before children
    uint32_t serial = 0;
};

}  // namespace engine
