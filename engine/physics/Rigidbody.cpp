/*
 * Turns a body's settings and motion calls into state on its Bullet body. Damping, gravity, axis
 * locks and sweeping are written to Bullet at once if the body exists, whereas mass and kind wait
 * in the world's refile queue until Configure rebuilds the body. Until then the member fields
 * already hold the new values and Bullet the old ones, which is why several motion methods read
 * the fields. For drawing, the body blends its last two step poses and carries the matrices of its
 * object and children along.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// Below these a free body counts as resting and falls asleep after Bullet's two seconds.
constexpr float kSleepLinearSpeed = 0.1f;
constexpr float kSleepAngularSpeed = 0.1f;

// firstBit is the X flag of three neighbouring bits, with Y and Z following it. Constraints of 5
// read from kFreezePositionX (1) give (0, 1, 0): free along Y, locked on X and Z.
Vector3 Unfrozen(uint8_t constraints, int firstBit) {
    return {constraints & (firstBit << 0) ? 0.0f : 1.0f, constraints & (firstBit << 1) ? 0.0f : 1.0f,
            constraints & (firstBit << 2) ? 0.0f : 1.0f};
}

// Bullet scales velocity by (1 − damping)^step; we want 1 / (1 + drag × step) per step.
float Damping(float drag, float step) {
    // Raising 1 − d to the power step cancels the −1 / step exponent. With drag 2 and step 0.02, d
    // is about 0.859, and Bullet then scales velocity by 0.141^0.02, about 0.962, which is 1 /
    // 1.04. Drag 0 gives 0, and step must be above zero.
    return 1.0f - std::pow(1.0f + drag * step, -1.0f / step);
}

glm::mat4 RigidMatrix(const Pose& pose) {
    return glm::translate(glm::mat4(1.0f), pose.position) * glm::mat4_cast(pose.rotation);
}

}  // namespace

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
    world_ = &scene().System<PhysicsWorld>();
    world_->Register(*this);
}

void Rigidbody::OnDisable() {
    world_->Unregister(*this);
}

Rigidbody::Kind Rigidbody::WantedKind() const {
    if (!isKinematic_) return Kind::Free;
    return promoted_ ? Kind::Moving : Kind::Standing;
}

// ---- settings ---------------------------------------------------------------------------------

void Rigidbody::SetMass(float mass) {
    // The lower bound keeps f / mass_ finite in AddForce and keeps a free body from reaching
    // Bullet with mass 0, which Bullet takes to mean immovable.
    mass_ = std::clamp(mass, 1e-7f, 1e9f);
    // A kinematic body is filed with mass 0 whatever mass_ says, so its new mass can wait until it
    // is made free.
    if (binding_.inWorld && binding_.kind == Kind::Free) world_->QueueRefile(*this);
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    if (isKinematic_ == isKinematic) return;
    isKinematic_ = isKinematic;
    // A body made kinematic again starts out standing, until MovePosition promotes it once more.
    promoted_ = false;
    if (binding_.registered) world_->QueueRefile(*this);
}

void Rigidbody::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    if (binding_.body) ApplyGravityFlag();
}

void Rigidbody::SetDrag(float drag) {
    drag_ = std::max(drag, 0.0f);
    // The damping value depends on the step length, so it has to be worked out again whenever
    // either one changes.
    if (binding_.body) ApplyDamping(world_->fixedStep());
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    angularDrag_ = std::max(angularDrag, 0.0f);
    if (binding_.body) ApplyDamping(world_->fixedStep());
}

void Rigidbody::SetConstraints(uint8_t constraints) {
    constraints_ = constraints;
    if (binding_.body) ApplyFactors();
}

void Rigidbody::SetCollisionDetection(CollisionDetection mode) {
    collisionDetection_ = mode;
    if (binding_.body) ApplyCollisionDetection();
}

void Rigidbody::ApplyDamping(float step) {
    binding_.body->setDamping(Damping(drag_, step), Damping(angularDrag_, step));
}

void Rigidbody::ApplyFactors() {
    binding_.body->setLinearFactor(ToBullet(Unfrozen(constraints_, kFreezePositionX)));
    binding_.body->setAngularFactor(ToBullet(Unfrozen(constraints_, kFreezeRotationX)));
}

void Rigidbody::ApplyGravityFlag() {
    int flags = binding_.body->getFlags();
    // The flag stops Bullet from overwriting this body's gravity when the world's gravity is set
    // or the body is added; the vector set below is what its steps apply.
    flags = useGravity_ ? flags & ~BT_DISABLE_WORLD_GRAVITY : flags | BT_DISABLE_WORLD_GRAVITY;
    binding_.body->setFlags(flags);
    binding_.body->setGravity(useGravity_ ? ToBullet(world_->gravity()) : btVector3(0, 0, 0));
}

void Rigidbody::ApplyCollisionDetection() {
    const btCollisionShape* shape = binding_.body->getCollisionShape();
    btScalar inner = 0;
    // Compound and empty shapes are not convex, so they keep inner at 0 and are never swept.
    if (collisionDetection_ == CollisionDetection::Continuous && shape && shape->isConvex()) {
        // The shape's own box about its origin: its smallest half side is the inner radius of our shapes.
        btVector3 min, max;
        shape->getAabb(btTransform::getIdentity(), min, max);
        const btVector3 half = (max - min) * btScalar(0.5);
        // A box with half sides 2, 0.5 and 1 gives 0.5, so steps longer than 1 are swept with a
        // sphere of radius 0.5.
        inner = half[half.minAxis()];
    }
    // A threshold of 0 is Bullet's "never sweep".
    binding_.body->setCcdMotionThreshold(2 * inner);
    binding_.body->setCcdSweptSphereRadius(inner);
}

// ---- motion -----------------------------------------------------------------------------------

Vector3 Rigidbody::velocity() const {
    return binding_.body ? FromBullet(binding_.body->getLinearVelocity()) : Vector3(0.0f);
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (!binding_.body || isKinematic_) return;
    // Bullet applies the axis factors to forces and impulses but not to a velocity set directly,
    // so locked axes are masked here.
    binding_.body->setLinearVelocity(ToBullet(velocity) * binding_.body->getLinearFactor());
    // Setting zero does not wake the body, so stopping one that already sleeps leaves it asleep.
    if (velocity != Vector3(0.0f)) Wake();
}

Vector3 Rigidbody::angularVelocity() const {
    return binding_.body ? FromBullet(binding_.body->getAngularVelocity()) : Vector3(0.0f);
}

void Rigidbody::SetAngularVelocity(const Vector3& angularVelocity) {
    if (!binding_.body || isKinematic_) return;
    binding_.body->setAngularVelocity(ToBullet(angularVelocity) * binding_.body->getAngularFactor());
    if (angularVelocity != Vector3(0.0f)) Wake();
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!binding_.body || isKinematic_ || force == Vector3(0.0f)) return;
    const btVector3 f = ToBullet(force);
    switch (mode) {
        case ForceMode::Force:
            binding_.body->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Bullet divides by mass when it integrates, so multiplying first cancels it out: 3
            // units/s² on mass 4 becomes a force of 12.
            binding_.body->applyCentralForce(f * mass_);
            break;
        // Through our mass, not Bullet's: a body just made free is filed at the next sync.
        case ForceMode::Impulse:
            // An impulse of 6 on mass 2 adds 3 units/s. The gain bypasses Bullet's impulse call,
            // so the linear factor must be applied by hand.
            binding_.body->setLinearVelocity(binding_.body->getLinearVelocity() +
                                             f / mass_ * binding_.body->getLinearFactor());
            break;
        case ForceMode::VelocityChange:
            binding_.body->setLinearVelocity(binding_.body->getLinearVelocity() +
                                             f * binding_.body->getLinearFactor());
            break;
    }
    Wake();
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!binding_.body || isKinematic_ || torque == Vector3(0.0f)) return;
    const btVector3 t = ToBullet(torque);
    switch (mode) {
        case ForceMode::Force:
            binding_.body->applyTorque(t);
            break;
        case ForceMode::Acceleration:
            // One step's worth of acceleration goes straight into the velocity, which needs no
            // inertia: 10 rad/s² at a step of 0.02 adds 0.2 rad/s.
            binding_.body->setAngularVelocity(binding_.body->getAngularVelocity() +
                                              t * world_->fixedStep() * binding_.body->getAngularFactor());
            break;
        case ForceMode::Impulse:
            // A body just made free still has zero inverse inertia in Bullet until Configure runs,
            // and the impulse would be lost.
            if (binding_.refileQueued) world_->SyncTransforms();  // needs the inertia of the body as filed
            binding_.body->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            binding_.body->setAngularVelocity(binding_.body->getAngularVelocity() +
                                              t * binding_.body->getAngularFactor());
            break;
    }
    Wake();
}

Vector3 Rigidbody::position() const {
    return transform().position();
}

Quaternion Rigidbody::rotation() const {
    return transform().rotation();
}

void Rigidbody::MovePosition(const Vector3& position) {
    // The first call takes the current rotation, so the move does not turn the body; another call
    // while the target is still pending replaces just the position.
    if (!binding_.hasMoveTarget) binding_.moveTarget.rotation = rotation();
    binding_.moveTarget.position = position;
    binding_.hasMoveTarget = true;
    // Promotion happens once, so later moves of the same kinematic body do not queue another
    // refile.
    if (isKinematic_ && !promoted_) {
        promoted_ = true;  // from now on Bullet moves it as a kinematic body
        if (binding_.registered) world_->QueueRefile(*this);
    }
}

// Needs an existing Bullet body. Making both step poses equal means a blend between them cannot
// show the jump, and a free body keeps its velocity.
void Rigidbody::Teleport(const Pose& pose) {
    const btTransform t = ToBullet(pose);
    binding_.body->setWorldTransform(t);
    binding_.body->setInterpolationWorldTransform(t);  // a kinematic body gets no velocity from the jump
    binding_.previous = binding_.current = pose;
    binding_.interpolating = false;
    if (binding_.kind == Kind::Free) Wake();
}

// ---- sleeping ---------------------------------------------------------------------------------

bool Rigidbody::IsSleeping() const {
    // A body outside the world counts as asleep, and so does a standing one, which Configure puts
    // into Bullet's sleeping state.
    return !binding_.inWorld || !binding_.body->isActive();
}

void Rigidbody::Wake() {
    // The forced form matters for a body just switched from moving to free: it still carries the
    // kinematic flag, and plain activate ignores such bodies. Standing bodies are left asleep, and
    // Configure wakes them if they become free.
    if (binding_.body && binding_.kind != Kind::Standing) binding_.body->activate(true);
}

// ---- drawing ----------------------------------------------------------------------------------

Pose Rigidbody::InterpolatedPose(float alpha) const {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    return {glm::mix(binding_.previous.position, binding_.current.position, alpha),
            glm::slerp(binding_.previous.rotation, binding_.current.rotation, alpha)};
}

bool Rigidbody::DrawnMatrix(const Transform& t, Matrix4& out) const {
    // Moved by game code since the step: the transform is the truth.
    if (!binding_.interpolating || transform().changeCount() != binding_.syncedChangeCount) return false;
    const Pose drawn = InterpolatedPose(scene().time().fixedStepFraction());
    // From the stepped pose to the drawn one: a rigid motion, whose inverse needs no general 4 × 4 inverse.
    const Quaternion turn = drawn.rotation * glm::conjugate(binding_.current.rotation);
    // This is the drawn pose times the inverse of the stepped one; conjugate is the inverse
    // because rotations have unit length. Without turning, a body stepped to x = 10 and drawn at
    // 9.6 shifts t by −0.4, so children keep their place relative to it.
    out = RigidMatrix({drawn.position - turn * binding_.current.position, turn}) * t.localToWorldMatrix();
    return true;
}

// ---- filing -----------------------------------------------------------------------------------

void Rigidbody::Configure(float fixedStep) {
    // A lone collider centred on the body's own object lends its shape directly, which keeps it
    // convex and able to be swept. Other sets of colliders go into a compound, and a body without
    // solids gets an empty shape, as Bullet needs one.
    btCollisionShape* shape = nullptr;
    if (binding_.solids.empty()) {
        if (!empty_) empty_ = std::make_unique<btEmptyShape>();
        shape = empty_.get();
    } else if (binding_.solids.size() == 1 && &binding_.solids[0]->gameObject() == &gameObject() &&
               binding_.solids[0]->center() == Vector3(0.0f)) {
        binding_.solids[0]->binding().offset = Pose{};
        shape = &binding_.solids[0]->EnsureShape();
    } else {
        binding_.compound =
            std::make_unique<btCompoundShape>(false, static_cast<int>(binding_.solids.size()));
        // Children are added in the order of solids, so child index i belongs to solids[i].
        for (Collider* c : binding_.solids) {
            c->binding().offset = world_->OffsetIn(*c, *this);
            binding_.compound->addChildShape(ToBullet(c->binding().offset), &c->EnsureShape());
        }
        shape = binding_.compound.get();
    }
    binding_.body->setCollisionShape(shape);

    const Kind kind = WantedKind();
    // Both kind bits are cleared first so that a body changing kind does not keep its old one; the
    // other flags survive.
    int flags = binding_.body->getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (kind == Kind::Free) {
        btVector3 inertia(0, 0, 0);
        if (shape == empty_.get())
            inertia = btVector3(1, 1, 1) * (0.1f * mass_);  // an empty shape has none of its own
        else
            shape->calculateLocalInertia(mass_, inertia);
        // Inertia must not stay zero, since Bullet would then never let the body turn. An empty
        // body of mass 5 gets 0.5 about each axis.
        binding_.body->setMassProps(mass_, inertia);
        binding_.body->forceActivationState(ACTIVE_TAG);
        binding_.body->setDeactivationTime(0);
    } else {
        binding_.body->setMassProps(0, btVector3(0, 0, 0));
        // Speed and forces left from being free would otherwise remain on a body that is no longer
        // simulated.
        binding_.body->setLinearVelocity(btVector3(0, 0, 0));
        binding_.body->setAngularVelocity(btVector3(0, 0, 0));
        binding_.body->clearForces();
        flags |= kind == Kind::Standing ? btCollisionObject::CF_STATIC_OBJECT
                                        : btCollisionObject::CF_KINEMATIC_OBJECT;
        binding_.body->forceActivationState(kind == Kind::Standing ? ISLAND_SLEEPING : ACTIVE_TAG);
    }
    // Has to follow setMassProps, which sets or clears the static flag by itself: mass 0 would
    // leave a moving kinematic body marked static.
    binding_.body->setCollisionFlags(flags);
    binding_.body->updateInertiaTensor();
    ApplyGravityFlag();
    ApplyDamping(fixedStep);
    ApplyFactors();
    // The body-wide surface comes from the first solid, or from the defaults when there is none.
    const PhysicsMaterial material =
        binding_.solids.empty() ? PhysicsMaterial{} : binding_.solids[0]->material();
    binding_.body->setFriction(material.friction);
    binding_.body->setRestitution(material.bounciness);
    binding_.body->setSleepingThresholds(kSleepLinearSpeed, kSleepAngularSpeed);
    ApplyCollisionDetection();
    // Set before Teleport, which reads the kind to decide whether to wake the body.
    binding_.kind = kind;

    Teleport({transform().position(), transform().rotation()});
    // DrawnMatrix compares against this count, so a later change by game code turns interpolation
    // off for the body.
    binding_.syncedChangeCount = transform().changeCount();
}

}  // namespace engine
