/*
 * Files Bullet objects in the fixed tree or in Bullet's world, by whether they are static at that
 * moment. Removing and refreshing ask the tree whether it holds the object instead, so one whose
 * static flag has changed since is still found where it was put. Group and mask are handed over at
 * filing, so changed ones reach an object when it is taken out and filed again.
 */
#include "engine/physics/PhysicsWorld.h"

#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixedTree.h"
#include "engine/physics/Rigidbody.h"

// Where Bullet objects are filed: static ones in the fixed tree, the rest in Bullet's world, each with its
// layer group and mask.

namespace engine {

// Solids on layers 0 and 3 give 1 | 8 = 9; a body without solids gets 0.
uint32_t PhysicsWorld::GroupOf(const Rigidbody& body) const {
    uint32_t group = 0;
    for (const Collider* c : body.binding().solids) group |= 1u << c->gameObject().layer();
    return group;
}

// The union of its solids' masks, so it can admit a layer that one of the solids alone would not.
uint32_t PhysicsWorld::MaskOf(const Rigidbody& body) const {
    uint32_t mask = 0;
    for (const Collider* c : body.binding().solids)
        mask |= masks_[static_cast<size_t>(c->gameObject().layer())];
    return mask;
}

void PhysicsWorld::RefileEverything() {
    // Bullet's own object order, then the fixed tree's, keeps the outcome repeatable.
    const btCollisionObjectArray& array = bullet_->world().getCollisionObjectArray();
    // Copied first, because unfiling changes the containers being walked. Everything is out before
    // anything goes back, so this list alone sets the new order.
    std::vector<btCollisionObject*> all;
    for (int i = 0; i < array.size(); ++i) all.push_back(array[i]);
    const std::vector<btCollisionObject*> fixed = fixed_->Objects();
    all.insert(all.end(), fixed.begin(), fixed.end());
    for (btCollisionObject* object : all) Unfile(*object);
    for (btCollisionObject* object : all) {
        // The user index tells which type the user pointer holds.
        if (object->getUserIndex() == kBodyObject) {
            auto& body = *static_cast<Rigidbody*>(object->getUserPointer());
            File(*object, static_cast<int>(GroupOf(body)), static_cast<int>(MaskOf(body)));
        } else {
            auto& collider = *static_cast<Collider*>(object->getUserPointer());
            const int layer = collider.gameObject().layer();
            const int activation = object->getActivationState();
            File(*object, static_cast<int>(1u << layer),
                 static_cast<int>(masks_[static_cast<size_t>(layer)]));
            // Forced, since Bullet's plain setter leaves an object alone whose deactivation or
            // simulation is disabled.
            object->forceActivationState(activation);
        }
    }
}

void PhysicsWorld::File(btCollisionObject& object, int group, int mask) {
    if (object.isStaticObject())
        fixed_->Add(object, group, mask);
    else if (btRigidBody* body = btRigidBody::upcast(&object))
        bullet_->world().addRigidBody(body, group, mask);
    else
        bullet_->world().addCollisionObject(&object, group, mask);
}

void PhysicsWorld::Unfile(btCollisionObject& object) {
    if (fixed_->Holds(object))
        fixed_->Remove(object);
    else if (btRigidBody* body = btRigidBody::upcast(&object))
        bullet_->world().removeRigidBody(body);
    else
        bullet_->world().removeCollisionObject(&object);
}

// Does nothing for a body already out. RefileEverything uses the other overload, which leaves
// inWorld and moving_ untouched because the body goes straight back.
void PhysicsWorld::Unfile(Rigidbody& body) {
    BodyBinding& state = body.binding();
    if (!state.inWorld) return;
    Unfile(*state.body);
    state.inWorld = false;
    std::erase(moving_, &body);
}

// In the tree the new box waits for the next Flush; in Bullet's world it is updated at once.
void PhysicsWorld::Refresh(btCollisionObject& object) {
    if (fixed_->Holds(object))
        fixed_->Moved(object);
    else
        bullet_->world().updateSingleAabb(&object);
}

}  // namespace engine
