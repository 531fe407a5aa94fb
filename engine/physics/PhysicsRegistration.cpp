/*
 * Handles colliders and bodies entering and leaving the world. Joining and changing mostly set
 * state and queue work for the next sync, while leaving takes effect in Bullet at once. A body and
 * the colliders on one transform share a single watch, which goes to a spare list when its last
 * user leaves. Queue entries are not searched for on removal: flags in the bindings tell the sync
 * which handles still count.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TransformWatch.h"

// Components joining and leaving the world, and the changes they queue for the next sync.

namespace engine {

using Mode = ColliderBinding::Mode;

TransformWatch& PhysicsWorld::Watch(Transform& transform) {
    if (auto it = watches_.find(&transform); it != watches_.end()) return *it->second;
    TransformWatch* watch = nullptr;
    if (spareWatches_.empty()) {
        watch = watches_.emplace(&transform, std::make_unique<TransformWatch>(*this)).first->second.get();
    } else {
        // A spare's map node and watch are used again: putting a transform in play allocates nothing.
        WatchMap::node_type node = std::move(spareWatches_.back());
        spareWatches_.pop_back();
        node.key() = &transform;
        watch = node.mapped().get();
        watches_.insert(std::move(node));
    }
    watch->Start(transform);
    return *watch;
}

void PhysicsWorld::Unwatch(TransformWatch& watch) {
    // Callers must take themselves off the watch first, or it stays in use.
    if (watch.body || !watch.colliders.empty()) return;
    // Entries are blanked, not erased, because the sync walks this queue by index and an erase
    // would shift what follows.
    if (watch.queued)
        std::replace(watchQueue_.begin(), watchQueue_.end(), &watch, static_cast<TransformWatch*>(nullptr));
    // The map key is read from the watch, so the node is extracted before Stop. The node owns the
    // watch, so the reference stays valid.
    spareWatches_.push_back(watches_.extract(watch.transform));
    watch.Stop();
}

void PhysicsWorld::Register(Collider& collider) {
    ColliderBinding& state = collider.binding();
    // Given once and kept when the collider leaves and returns, so sort order by serial is stable.
    if (!state.serial) state.serial = nextSerial_++;
    state.watch = &Watch(collider.transform());
    state.watch->colliders.push_back(&collider);
    state.mode = Mode::Pending;
    QueueAttach(collider);
}

void PhysicsWorld::Unregister(Collider& collider) {
    Detach(collider);
    ColliderBinding& state = collider.binding();
    state.mode = Mode::Out;
    // The handle may still be in the attach queue; with the flag down the sync passes over it.
    state.attachQueued = false;
    contacts_->Forget(collider);
    TransformWatch& watch = *state.watch;
    std::erase(watch.colliders, &collider);
    state.watch = nullptr;
    Unwatch(watch);
}

void PhysicsWorld::Register(Rigidbody& body) {
    BodyBinding& state = body.binding();
    // The Bullet body is made once and kept across unregistering. It starts with no mass and no
    // shape, and Refile configures it before filing.
    if (!state.body) {
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, nullptr);
        state.body = std::make_unique<btRigidBody>(info);
        state.body->setUserPointer(&body);
        state.body->setUserIndex(kBodyObject);
    }
    if (!state.serial) state.serial = nextSerial_++;
    state.registered = true;
    state.watch = &Watch(body.transform());
    state.watch->body = &body;
    QueueRefile(body);
    // Colliders already in the world below it now ride on it.
    body.gameObject().VisitComponentsInChildren<Collider>([&](Collider* c) {
        const ColliderBinding& rider = c->binding();
        // With a collider below body B and B below this one, the nearest body is still B, so the
        // collider is left alone.
        if (rider.mode != Mode::Out && rider.body != &body && NearestBody(*c) == &body) QueueAttach(*c);
    });
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    BodyBinding& state = body.binding();
    Unfile(body);
    // Cleared before the riders are queued: detaching each solid calls TakeOut, and QueueRefile
    // turns away a body that is not registered.
    state.registered = false;
    state.refileQueued = false;
    state.hasMoveTarget = false;
    state.interpolating = false;
    state.body->setLinearVelocity(btVector3(0, 0, 0));
    state.body->setAngularVelocity(btVector3(0, 0, 0));
    state.body->clearForces();
    // Its colliders find their place again: static, or on a body further up.
    riders_.assign(state.solids.begin(), state.solids.end());  // queueing takes each off the body's lists
    riders_.insert(riders_.end(), state.triggers.begin(), state.triggers.end());
    for (Collider* c : riders_) QueueAttach(*c);
    riders_.clear();
    TransformWatch& watch = *state.watch;
    // Must happen before the next sync, when NearestBody would otherwise give the riders back to
    // this body.
    watch.body = nullptr;
    state.watch = nullptr;
    Unwatch(watch);
}

void PhysicsWorld::QueueAttach(Collider& collider) {
    Detach(collider);
    ColliderBinding& state = collider.binding();
    state.mode = Mode::Pending;
    // One handle is enough however often the collider changes before the sync.
    if (state.attachQueued) return;
    state.attachQueued = true;
    attachQueue_.emplace_back(&collider);
}

void PhysicsWorld::QueueRefile(Rigidbody& body) {
    BodyBinding& state = body.binding();
    if (!state.registered || state.refileQueued) return;
    state.refileQueued = true;
    refileQueue_.emplace_back(&body);
}

// The body leaves Bullet now and returns at the next sync, so several lost or added solids cost a
// single refile.
void PhysicsWorld::TakeOut(Rigidbody& body) {
    Unfile(body);
    QueueRefile(body);
}

void PhysicsWorld::QueueWatch(TransformWatch& watch) {
    watch.queued = true;
    watchQueue_.push_back(&watch);
}

}  // namespace engine
