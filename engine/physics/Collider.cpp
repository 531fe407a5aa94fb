#include "engine/physics/Collider.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetIsTrigger(bool isTrigger) {
    if (isTrigger_ == isTrigger) return;
    isTrigger_ = isTrigger;
    if (mode_ != Mode::Out) world_->QueueAttach(*this);  // a trigger has a Bullet object of its own
}

void Collider::SetMaterial(const PhysicsMaterial& material) {
    material_ = material;
    if (mode_ == Mode::Own) {
        object_->setFriction(material.friction);
        object_->setRestitution(material.bounciness);
    } else if (mode_ == Mode::Child) {
        world_->QueueRefile(*body_);
    }
}

Rigidbody* Collider::attachedRigidbody() const {
    if (attachQueued_) world_->SyncTransforms();
    return mode_ == Mode::Out ? nullptr : body_;
}

void Collider::OnEnable() {
    world_ = &scene().System<PhysicsWorld>();
    world_->Register(*this);
}

void Collider::OnDisable() {
    world_->Unregister(*this);
}

void Collider::OnLayerChanged() {
    if (mode_ == Mode::Child)
        world_->QueueRefile(*body_);
    else if (mode_ == Mode::Own)
        world_->QueueAttach(*this);
}

void Collider::ShapeChanged() {
    shapeScale_ = Vector3(-1.0f);  // no scale matches: the next attach builds afresh
    if (mode_ == Mode::Child)
        world_->TakeOut(*body_);
    else if (mode_ == Mode::Own)
        world_->QueueAttach(*this);
}

btCollisionObject* Collider::bulletObject() const {
    if (mode_ == Mode::Own) return object_.get();
    if (mode_ == Mode::Child) return body_->body_.get();
    return nullptr;
}

Pose Collider::WorldPose() const {
    const Transform& t = transform();
    return {t.TransformPoint(center_), t.rotation()};
}

Vector3 Collider::WorldScale() const {
    return glm::abs(transform().lossyScale());
}

btCollisionShape& Collider::EnsureShape() {
    const Vector3 scale = WorldScale();
    if (!shape_ || scale != shapeScale_) {
        shape_ = BuildShape(scale);
        shape_->setUserPointer(this);
        shapeScale_ = scale;
    }
    return *shape_;
}

bool Collider::Ignores(const Collider& other) const {
    return std::any_of(ignored_.begin(), ignored_.end(),
                       [&](const Handle<Collider>& h) { return h.id() == other.id(); });
}

Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}

}  // namespace engine
