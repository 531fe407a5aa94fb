#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsBinding.h"
#include "engine/physics/PhysicsTypes.h"

class btRigidBody;
class btCollisionShape;
class btCompoundShape;

namespace engine {

class PhysicsWorld;

/// A rigid body: the colliders on its object and below (down to the next body) move with it. Free bodies are
/// simulated and their poses written to the transform after each step; kinematic bodies move only when told.
/// A kinematic body that nothing moves costs what a static collider costs. The body's frame is its object's
/// world position and rotation; the centre of mass sits at its origin.
class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    // Settings
    float mass() const { return mass_; }
    void SetMass(float mass);
    bool isKinematic() const { return isKinematic_; }
    /// Switches between kinematic and free at once (in both directions).
    void SetIsKinematic(bool isKinematic);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    /// Per step the velocity is divided by (1 + drag × step).
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float angularDrag);
    uint8_t constraints() const { return constraints_; }
    /// RigidbodyConstraints flags.
    void SetConstraints(uint8_t constraints);
    /// Continuous sweeps the largest sphere the shape holds about the body's origin (its inner radius: a
    /// sphere's radius, a box's smallest half side, a capsule's radius) along every step longer than twice
    /// that radius, the longest a discrete step can take without stepping over a collider. Shorter steps are
    /// left as they are, since a sweep's stop takes most of the bounce out of the contact. The sweep obeys
    /// layers and ignored pairs and passes through triggers. Bullet sweeps convex shapes only: a body made of
    /// several colliders, or of one off its origin, stays discrete.
    void SetCollisionDetection(CollisionDetection mode);

    // Motion (world units per second, radians per second). Writes on a kinematic body are ignored.
    Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& angularVelocity);
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    /// The body's placement (its object's world position and rotation).
    Vector3 position() const;
    Quaternion rotation() const;
    /// Moves the body there during the next step. A kinematic body travels with the implied velocity, so it
    /// pushes what it meets; a free body is placed there.
    void MovePosition(const Vector3& position);

    // Sleeping
    bool IsSleeping() const;

    // Drawing
    /// The pose between the previous and the last step's, alpha in [0, 1] (scene time's fixedStepFraction).
    Pose InterpolatedPose(float alpha) const;
    /// The matrix to draw t with, where t is this body's object or below it: its world matrix carried from
    /// the body's last step pose to the interpolated one. False (out untouched) when the body is not
    /// interpolating this frame: draw t's own world matrix.
    bool DrawnMatrix(const Transform& t, Matrix4& out) const;

    void OnEnable() override;
    void OnDisable() override;

    // The world's side: what PhysicsWorld keeps here, and what it asks of the body while it files and steps
    // it.
    BodyBinding& binding() { return binding_; }
    const BodyBinding& binding() const { return binding_; }
    /// Rebuilds shape, mass and flags for the wanted kind; the body is out of the world meanwhile.
    void Configure(float fixedStep);
    void ApplyDamping(float fixedStep);
    void ApplyGravityFlag();
    /// Places the body at pose at once, without implied velocity, and restarts interpolation there.
    void Teleport(const Pose& pose);

private:
    using Kind = BodyBinding::Kind;

    Kind WantedKind() const;
    void ApplyFactors();
    void ApplyCollisionDetection();
    void Wake();

    float mass_ = 1.0f;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    uint8_t constraints_ = kFreezeNone;
    CollisionDetection collisionDetection_ = CollisionDetection::Discrete;

    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btCollisionShape> empty_;
    bool promoted_ = false;  // a kinematic body that was moved: filed as moving from then on
    BodyBinding binding_;
};

}  // namespace engine
