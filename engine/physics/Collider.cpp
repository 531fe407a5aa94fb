/*
 * Ties a collider to the physics world through its binding, whose mode says whether it is out of
 * the world, has a Bullet object of its own, or is a child of a body's shape. Changes made while
 * it is in the world are mostly queued there, and the shape itself is built lazily by EnsureShape.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using Mode = ColliderBinding::Mode;

Collider::Collider() = default;
// Defined here, where btCollisionShape is a complete type, as the unique_ptr in shape_ needs in
// order to delete it.
Collider::~Collider() = default;

void Collider::SetIsTrigger(bool isTrigger) {
    if (isTrigger_ == isTrigger) return;
    isTrigger_ = isTrigger;
    if (binding_.mode != Mode::Out)
        binding_.world->QueueAttach(*this);  // a trigger has a Bullet object of its own
}

void Collider::SetMaterial(const PhysicsMaterial& material) {
    material_ = material;
    // Bullet keeps friction and restitution per collision object, not per child shape, so only a
    // collider with its own object can take them directly.
    if (binding_.mode == Mode::Own) {
        binding_.object->setFriction(material.friction);
        binding_.object->setRestitution(material.bounciness);
    } else if (binding_.mode == Mode::Child) {
        binding_.world->QueueRefile(*binding_.body);
    }
}

Rigidbody* Collider::attachedRigidbody() const {
    // A queued attach may still change the body, so it is settled before the binding is read.
    if (binding_.attachQueued) binding_.world->SyncTransforms();
    return binding_.mode == Mode::Out ? nullptr : binding_.body;
}

void Collider::OnEnable() {
    // The world must be set before Register, and OnDisable relies on it later.
    binding_.world = &scene().System<PhysicsWorld>();
    binding_.world->Register(*this);
}

void Collider::OnDisable() {
    binding_.world->Unregister(*this);
}

void Collider::OnLayerChanged() {
    if (binding_.mode == Mode::Child)
        binding_.world->QueueRefile(*binding_.body);
    else if (binding_.mode == Mode::Own)
        binding_.world->QueueAttach(*this);
}

void Collider::ShapeChanged() {
    shapeScale_ = Vector3(-1.0f);  // no scale matches: the next attach builds afresh
    if (binding_.mode == Mode::Child)
        binding_.world->TakeOut(*binding_.body);
    else if (binding_.mode == Mode::Own)
        binding_.world->QueueAttach(*this);
}

btCollisionObject* Collider::bulletObject() const {
    if (binding_.mode == Mode::Own) return binding_.object.get();
    if (binding_.mode == Mode::Child) return binding_.body->binding().body.get();
    return nullptr;
}

Pose Collider::WorldPose() const {
    const Transform& t = transform();
    return {t.TransformPoint(center_), t.rotation()};
}

Vector3 Collider::WorldScale() const {
    // Mirrored objects give positive scales too, so the -1 left by ShapeChanged can never match.
    return glm::abs(transform().lossyScale());
}

btCollisionShape& Collider::EnsureShape() {
    const Vector3 scale = WorldScale();
    if (!shape_ || scale != shapeScale_) {
        // The assignment destroys the previous shape, so no Bullet object may still be using it at
        // this point.
        shape_ = BuildShape(scale);
        shape_->setUserPointer(this);
        shapeScale_ = scale;
    }
    return *shape_;
}

bool Collider::Ignores(const Collider& other) const {
    // Searches this collider's own list only; an entry on the other side is not seen from here.
    return std::any_of(binding_.ignored.begin(), binding_.ignored.end(),
                       [&](const Handle<Collider>& h) { return h.id() == other.id(); });
}

Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}

}  // namespace engine
