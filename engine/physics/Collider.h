#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsTypes.h"

class btCollisionShape;
class btCollisionObject;

namespace engine {

class PhysicsWorld;
class Rigidbody;
struct TransformWatch;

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

protected:
    /// The shape at this absolute world scale, centred on the collider's origin.
    virtual std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const = 0;
    /// Dimensions changed: the shape is rebuilt before the next step or query.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    friend class ContactTracker;

    enum class Mode : uint8_t { Out, Pending, Own, Child };

    /// The Bullet object that carries this collider (its own, or its body's).
    btCollisionObject* bulletObject() const;
    /// World placement of the centre and the collider's absolute world scale.
    Pose WorldPose() const;
    Vector3 WorldScale() const;
    btCollisionShape& EnsureShape();
    bool Ignores(const Collider& other) const;

    Vector3 center_{0.0f};
    bool isTrigger_ = false;
    PhysicsMaterial material_;

    PhysicsWorld* world_ = nullptr;
    TransformWatch* watch_ = nullptr;
    Mode mode_ = Mode::Out;
    bool attachQueued_ = false;
    Rigidbody* body_ = nullptr;
    std::unique_ptr<btCollisionShape> shape_;
    Vector3 shapeScale_{0.0f};
    std::unique_ptr<btCollisionObject> object_;  // static colliders and triggers have their own
    Pose offset_;                                // Child: placement in its body's frame
    uint32_t syncedChangeCount_ = 0;
    uint32_t serial_ = 0;  // order of first registration in its world: contact pairs sort by it
    std::vector<Handle<Collider>> ignored_;
};

}  // namespace engine
