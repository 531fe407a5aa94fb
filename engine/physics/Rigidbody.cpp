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

Vector3 Unfrozen(uint8_t constraints, int firstBit) {
    return {constraints & (firstBit << 0) ? 0.0f : 1.0f, constraints & (firstBit << 1) ? 0.0f : 1.0f,
            constraints & (firstBit << 2) ? 0.0f : 1.0f};
}

// Bullet scales velocity by (1 − damping)^step; we want 1 / (1 + drag × step) per step.
float Damping(float drag, float step) {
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
    mass_ = std::clamp(mass, 1e-7f, 1e9f);
    if (inWorld_ && kind_ == Kind::Free) world_->QueueRefile(*this);
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    if (isKinematic_ == isKinematic) return;
    isKinematic_ = isKinematic;
    promoted_ = false;
    if (registered_) world_->QueueRefile(*this);
}

void Rigidbody::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    if (body_) ApplyGravityFlag();
}

void Rigidbody::SetDrag(float drag) {
    drag_ = std::max(drag, 0.0f);
    if (body_) ApplyDamping(world_->fixedStep_);
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    angularDrag_ = std::max(angularDrag, 0.0f);
    if (body_) ApplyDamping(world_->fixedStep_);
}

void Rigidbody::SetConstraints(uint8_t constraints) {
    constraints_ = constraints;
    if (body_) ApplyFactors();
}

void Rigidbody::SetCollisionDetection(CollisionDetection mode) {
    collisionDetection_ = mode;
    if (body_) ApplyCollisionDetection();
}

void Rigidbody::ApplyDamping(float step) {
    body_->setDamping(Damping(drag_, step), Damping(angularDrag_, step));
}

void Rigidbody::ApplyFactors() {
    body_->setLinearFactor(ToBullet(Unfrozen(constraints_, kFreezePositionX)));
    body_->setAngularFactor(ToBullet(Unfrozen(constraints_, kFreezeRotationX)));
}

void Rigidbody::ApplyGravityFlag() {
    int flags = body_->getFlags();
    flags = useGravity_ ? flags & ~BT_DISABLE_WORLD_GRAVITY : flags | BT_DISABLE_WORLD_GRAVITY;
    body_->setFlags(flags);
    body_->setGravity(useGravity_ ? ToBullet(world_->gravity_) : btVector3(0, 0, 0));
}

void Rigidbody::ApplyCollisionDetection() {
    const btCollisionShape* shape = body_->getCollisionShape();
    btScalar inner = 0;
    if (collisionDetection_ == CollisionDetection::Continuous && shape && shape->isConvex()) {
        // The shape's own box about its origin: its smallest half side is the inner radius of our shapes.
        btVector3 min, max;
        shape->getAabb(btTransform::getIdentity(), min, max);
        const btVector3 half = (max - min) * btScalar(0.5);
        inner = half[half.minAxis()];
    }
    // A threshold of 0 is Bullet's "never sweep".
    body_->setCcdMotionThreshold(2 * inner);
    body_->setCcdSweptSphereRadius(inner);
}

// ---- motion -----------------------------------------------------------------------------------

Vector3 Rigidbody::velocity() const {
    return body_ ? FromBullet(body_->getLinearVelocity()) : Vector3(0.0f);
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (!body_ || isKinematic_) return;
    body_->setLinearVelocity(ToBullet(velocity) * body_->getLinearFactor());
    if (velocity != Vector3(0.0f)) Wake();
}

Vector3 Rigidbody::angularVelocity() const {
    return body_ ? FromBullet(body_->getAngularVelocity()) : Vector3(0.0f);
}

void Rigidbody::SetAngularVelocity(const Vector3& angularVelocity) {
    if (!body_ || isKinematic_) return;
    body_->setAngularVelocity(ToBullet(angularVelocity) * body_->getAngularFactor());
    if (angularVelocity != Vector3(0.0f)) Wake();
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!body_ || isKinematic_ || force == Vector3(0.0f)) return;
    const btVector3 f = ToBullet(force);
    switch (mode) {
        case ForceMode::Force:
            body_->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            body_->applyCentralForce(f * mass_);
            break;
        // Through our mass, not Bullet's: a body just made free is filed at the next sync.
        case ForceMode::Impulse:
            body_->setLinearVelocity(body_->getLinearVelocity() + f / mass_ * body_->getLinearFactor());
            break;
        case ForceMode::VelocityChange:
            body_->setLinearVelocity(body_->getLinearVelocity() + f * body_->getLinearFactor());
            break;
    }
    Wake();
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!body_ || isKinematic_ || torque == Vector3(0.0f)) return;
    const btVector3 t = ToBullet(torque);
    switch (mode) {
        case ForceMode::Force:
            body_->applyTorque(t);
            break;
        case ForceMode::Acceleration:
            body_->setAngularVelocity(body_->getAngularVelocity() +
                                      t * world_->fixedStep_ * body_->getAngularFactor());
            break;
        case ForceMode::Impulse:
            if (refileQueued_) world_->SyncTransforms();  // needs the inertia of the body as filed
            body_->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            body_->setAngularVelocity(body_->getAngularVelocity() + t * body_->getAngularFactor());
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
    if (!hasMoveTarget_) moveTarget_.rotation = rotation();
    moveTarget_.position = position;
    hasMoveTarget_ = true;
    if (isKinematic_ && !promoted_) {
        promoted_ = true;  // from now on Bullet moves it as a kinematic body
        if (registered_) world_->QueueRefile(*this);
    }
}

void Rigidbody::Teleport(const Pose& pose) {
    const btTransform t = ToBullet(pose);
    body_->setWorldTransform(t);
    body_->setInterpolationWorldTransform(t);  // a kinematic body gets no velocity from the jump
    previous_ = current_ = pose;
    interpolating_ = false;
    if (kind_ == Kind::Free) Wake();
}

// ---- sleeping ---------------------------------------------------------------------------------

bool Rigidbody::IsSleeping() const {
    return !inWorld_ || !body_->isActive();
}

void Rigidbody::Wake() {
    if (body_ && kind_ != Kind::Standing) body_->activate(true);
}

// ---- drawing ----------------------------------------------------------------------------------

Pose Rigidbody::InterpolatedPose(float alpha) const {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    return {glm::mix(previous_.position, current_.position, alpha),
            glm::slerp(previous_.rotation, current_.rotation, alpha)};
}

bool Rigidbody::DrawnMatrix(const Transform& t, Matrix4& out) const {
    // Moved by game code since the step: the transform is the truth.
    if (!interpolating_ || transform().changeCount() != syncedChangeCount_) return false;
    const Pose drawn = InterpolatedPose(scene().time().fixedStepFraction());
    // From the stepped pose to the drawn one: a rigid motion, whose inverse needs no general 4 × 4 inverse.
    const Quaternion turn = drawn.rotation * glm::conjugate(current_.rotation);
    out = RigidMatrix({drawn.position - turn * current_.position, turn}) * t.localToWorldMatrix();
    return true;
}

// ---- filing -----------------------------------------------------------------------------------

void Rigidbody::Configure(float fixedStep) {
    btCollisionShape* shape = nullptr;
    if (solids_.empty()) {
        if (!empty_) empty_ = std::make_unique<btEmptyShape>();
        shape = empty_.get();
    } else if (solids_.size() == 1 && &solids_[0]->gameObject() == &gameObject() &&
               solids_[0]->center() == Vector3(0.0f)) {
        solids_[0]->offset_ = Pose{};
        shape = &solids_[0]->EnsureShape();
    } else {
        compound_ = std::make_unique<btCompoundShape>(false, static_cast<int>(solids_.size()));
        for (Collider* c : solids_) {
            c->offset_ = world_->OffsetIn(*c, *this);
            compound_->addChildShape(ToBullet(c->offset_), &c->EnsureShape());
        }
        shape = compound_.get();
    }
    body_->setCollisionShape(shape);

    const Kind kind = WantedKind();
    int flags = body_->getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (kind == Kind::Free) {
        btVector3 inertia(0, 0, 0);
        if (shape == empty_.get())
            inertia = btVector3(1, 1, 1) * (0.1f * mass_);  // an empty shape has none of its own
        else
            shape->calculateLocalInertia(mass_, inertia);
        body_->setMassProps(mass_, inertia);
        body_->forceActivationState(ACTIVE_TAG);
        body_->setDeactivationTime(0);
    } else {
        body_->setMassProps(0, btVector3(0, 0, 0));
        body_->setLinearVelocity(btVector3(0, 0, 0));
        body_->setAngularVelocity(btVector3(0, 0, 0));
        body_->clearForces();
        flags |= kind == Kind::Standing ? btCollisionObject::CF_STATIC_OBJECT
                                        : btCollisionObject::CF_KINEMATIC_OBJECT;
        body_->forceActivationState(kind == Kind::Standing ? ISLAND_SLEEPING : ACTIVE_TAG);
    }
    body_->setCollisionFlags(flags);
    body_->updateInertiaTensor();
    ApplyGravityFlag();
    ApplyDamping(fixedStep);
    ApplyFactors();
    const PhysicsMaterial material = solids_.empty() ? PhysicsMaterial{} : solids_[0]->material();
    body_->setFriction(material.friction);
    body_->setRestitution(material.bounciness);
    body_->setSleepingThresholds(kSleepLinearSpeed, kSleepAngularSpeed);
    ApplyCollisionDetection();
    kind_ = kind;

    Teleport({transform().position(), transform().rotation()});
    syncedChangeCount_ = transform().changeCount();
}

}  // namespace engine
