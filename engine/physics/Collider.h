#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsBinding.h"
#include "engine/physics/PhysicsTypes.h"

class btCollisionShape;
class btCollisionObject;

namespace engine {

class Rigidbody;

/// Base of the collider shapes. A collider belongs to the nearest enabled Rigidbody on its object or above it
/// (the body's compound shape); without one it is static. It joins the world while enabled on an active
/// object; its layer and tag are its object's. Object scale applies.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    const Vector3& center() const { return center_; }
    bool isTrigger() const { return isTrigger_; }
    /// A trigger reports enter and exit and pushes nothing.
    void SetIsTrigger(bool isTrigger);
    const PhysicsMaterial& material() const { return material_; }
    void SetMaterial(const PhysicsMaterial& material);

    /// The body this collider moves with; null when it is static or not in the world.
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged() override;

    // The world's side: what PhysicsWorld keeps here and reads while it files this collider.
    ColliderBinding& binding() { return binding_; }
    const ColliderBinding& binding() const { return binding_; }
    /// The Bullet object that carries this collider (its own, or its body's).
    btCollisionObject* bulletObject() const;
    /// World placement of the centre and the collider's absolute world scale.
    Pose WorldPose() const;
    Vector3 WorldScale() const;
    /// The shape at the collider's world scale, built again when that scale or its dimensions changed.
    btCollisionShape& EnsureShape();
    /// Whether the shape was built for this world scale.
    bool ShapeFits(const Vector3& worldScale) const { return worldScale == shapeScale_; }
    bool Ignores(const Collider& other) const;

protected:
    /// The shape at this absolute world scale, centred on the collider's origin.
    virtual std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const = 0;
    /// Dimensions changed: the shape is rebuilt before the next step or query.
    void ShapeChanged();

private:
    Vector3 center_{0.0f};
    bool isTrigger_ = false;
    PhysicsMaterial material_;

    std::unique_ptr<btCollisionShape> shape_;
    Vector3 shapeScale_{0.0f};
    ColliderBinding binding_;
};

}  // namespace engine
