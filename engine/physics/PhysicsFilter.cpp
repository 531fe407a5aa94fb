/*
 * Sets up the pair filtering and the contact material mixing that Bullet runs with. The broadphase
 * callback turns down whole objects by group and mask, then by ignored colliders where each side
 * resolves to one collider. Pairs that involve a compound pass that stage and are settled child by
 * child in ChildPairAllowed. Both stages find the colliders through user pointers and user
 * indices, so these must be set before an object is filed. MakeFilter sets Bullet's global hooks
 * and hands the broadphase callback to its caller, who owns it.
 */
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

// Who decides which pairs touch: layers and ignored pairs per Bullet object in the broadphase, per collider
// for the children of compound bodies (Bullet asks about each child pair).

namespace engine {

class PhysicsWorld::LayerFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        // Both directions must agree: group 1 with mask 2 passes against group 2 with mask 1, but
        // fails against group 2 with mask 2, since 1 & 2 is 0.
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
        if (!o0->getUserIndex2() && !o1->getUserIndex2()) return true;  // neither has an ignored pair
        const Collider* c0 = ColliderOf(o0, -1);
        const Collider* c1 = ColliderOf(o1, -1);
        return !c0 || !c1 || !c0->Ignores(*c1);  // compound children are asked one by one
    }
};

namespace {

btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}

btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}

}  // namespace

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) {
    if (object->getUserIndex() == kColliderObject) return static_cast<Collider*>(object->getUserPointer());
    if (object->getUserIndex() != kBodyObject) return nullptr;
    const BodyBinding& body = static_cast<const Rigidbody*>(object->getUserPointer())->binding();
    // Off its compound a body carries a lone solid, so the child index does not matter. On the
    // compound, -1 names no single collider and gives null, which makes the broadphase filter let
    // the pair through to the child test.
    if (object->getCollisionShape() != body.compound.get())
        return body.solids.empty() ? nullptr : body.solids[0];
    if (childIndex < 0 || childIndex >= static_cast<int>(body.solids.size())) return nullptr;
    return body.solids[static_cast<size_t>(childIndex)];
}

bool PhysicsWorld::Collides(const Collider& a, const Collider& b) const {
    return (masks_[static_cast<size_t>(a.gameObject().layer())] & (1u << b.gameObject().layer())) &&
           !a.Ignores(b);
}

bool PhysicsWorld::ChildPairAllowed(const btCollisionShape* a, const btCollisionShape* b) {
    const auto* ca = static_cast<const Collider*>(a->getUserPointer());
    const auto* cb = static_cast<const Collider*>(b->getUserPointer());
    // A child that cannot be traced to a collider with a world has no layer rule to apply, so
    // Bullet's default of testing the pair stands.
    if (!ca || !cb || !ca->binding().world) return true;
    return ca->binding().world->Collides(*ca, *cb);
}

std::unique_ptr<btOverlapFilterCallback> PhysicsWorld::MakeFilter() {
    // Process-wide hooks; they read only the shapes and objects they are given.
    gCompoundChildShapePairCallback = &PhysicsWorld::ChildPairAllowed;
    gCompoundCompoundChildShapePairCallback = &PhysicsWorld::ChildPairAllowed;
    gCalculateCombinedFrictionCallback = &AverageFriction;
    gCalculateCombinedRestitutionCallback = &AverageRestitution;
    return std::make_unique<LayerFilter>();
}

}  // namespace engine
