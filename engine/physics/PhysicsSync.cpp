/*
 * Carries queued scene changes into Bullet in rounds until no queue holds work. A round attaches
 * colliders, then looks at moved or re-parented transforms, then refiles bodies, so a body that
 * gains several solids in one round is rebuilt once. A solid below a body becomes part of that
 * body's shape; a trigger or a collider without a body gets its own collision object. Change
 * counts stored in the bindings tell moves by game code from poses the physics step wrote itself.
 * At the end the moving bodies are sorted by depth.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixedTree.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TransformWatch.h"

// The sync: what the frame queued (colliders to attach, bodies to refile, moved transforms) is carried into
// Bullet, so the step and the queries see the scene as game code left it.

namespace engine {

namespace {

// Offsets closer than this are the same placement read back through float matrices.
constexpr float kOffsetTolerance = 1e-5f;

// The dot product is taken without its sign because q and -q are the same rotation. Position is
// compared per axis: a shift of 0.000005 counts as the same, 0.00002 does not.
bool SamePlacement(const Pose& a, const Pose& b) {
    return glm::all(glm::lessThanEqual(glm::abs(a.position - b.position), Vector3(kOffsetTolerance))) &&
           std::abs(glm::dot(a.rotation, b.rotation)) >= 1.0f - kOffsetTolerance;
}

// Counts parents: 0 for a root, 2 for a grandchild.
uint32_t Depth(const Transform& t) {
    uint32_t depth = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) ++depth;
    return depth;
}

}  // namespace

using Mode = ColliderBinding::Mode;

// Starts at the collider's own transform and climbs, so a body on the same object wins over one on
// a parent. Only registered bodies are found, because Register and Unregister set and clear the
// watch's body.
Rigidbody* PhysicsWorld::NearestBody(const Collider& collider) const {
    for (const Transform* t = &collider.transform(); t; t = t->parent())
        if (auto it = watches_.find(t); it != watches_.end() && it->second->body) return it->second->body;
    return nullptr;
}

// Undoes the body's position, then its rotation; scale takes no part. With the body at (10, 0, 0)
// turned 90 degrees about y, a collider at (10, 0, -1) has the offset position (1, 0, 0).
Pose PhysicsWorld::OffsetIn(const Collider& collider, const Rigidbody& body) {
    const Pose world = collider.WorldPose();
    const Quaternion inverse = glm::inverse(body.transform().rotation());
    return {inverse * (world.position - body.transform().position()), inverse * world.rotation};
}

// Leaves mode as it was, so the caller must set it right after: Unregister to Out, QueueAttach to
// Pending. For a pending collider there is nothing to remove and only the body is cleared.
void PhysicsWorld::Detach(Collider& collider) {
    ColliderBinding& state = collider.binding();
    if (state.mode == Mode::Own) {
        RemoveOwn(collider);
    } else if (state.mode == Mode::Child) {
        std::erase(state.body->binding().solids, &collider);
        TakeOut(*state.body);  // its compound still points at this collider's shape
    }
    state.body = nullptr;
}

void PhysicsWorld::Attach(Collider& collider) {
    Rigidbody* body = NearestBody(collider);
    ColliderBinding& state = collider.binding();
    state.watch->parent = collider.transform().parent();
    state.body = body;
    // The new solid becomes part of the body's shape when the body is refiled, later in the same
    // round. Triggers keep their own object even on a body, since the no-contact flag applies to a
    // whole object.
    if (body && !collider.isTrigger()) {
        state.mode = Mode::Child;
        body->binding().solids.push_back(&collider);
        TakeOut(*body);
    } else {
        state.mode = Mode::Own;
        InsertOwn(collider);
    }
}

void PhysicsWorld::InsertOwn(Collider& collider) {
    ColliderBinding& state = collider.binding();
    if (!state.object) {
        state.object = std::make_unique<btCollisionObject>();
        state.object->setUserPointer(&collider);
        state.object->setUserIndex(kColliderObject);
    }
    btCollisionObject& object = *state.object;
    object.setCollisionShape(&collider.EnsureShape());
    // An object riding on a body is moved after steps, so it is kinematic; one without a body is
    // static.
    int flags = state.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (collider.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
    // The broadphase filter reads this mark to skip the collider lookup when neither object
    // ignores anything.
    object.setUserIndex2(state.ignored.empty() ? 0 : 1);
    object.setFriction(collider.material().friction);
    object.setRestitution(collider.material().bounciness);
    object.setWorldTransform(ToBullet(collider.WorldPose()));
    state.syncedChangeCount = collider.transform().changeCount();
    const int layer = collider.gameObject().layer();
    // The group is the layer's single bit, so layer 3 files as group 8.
    File(object, static_cast<int>(1u << layer), static_cast<int>(masks_[static_cast<size_t>(layer)]));
    const BodyBinding* body = state.body ? &state.body->binding() : nullptr;
    const bool riding = body && body->inWorld && body->body->isActive();
    // A riding trigger is awake only while its body is in the world and awake; others start
    // asleep.
    object.forceActivationState(riding ? ACTIVE_TAG : ISLAND_SLEEPING);
    // The step walks this list to move the triggers along with their body.
    if (state.body) state.body->binding().triggers.push_back(&collider);
}

void PhysicsWorld::RemoveOwn(Collider& collider) {
    ColliderBinding& state = collider.binding();
    Unfile(*state.object);
    if (state.body) std::erase(state.body->binding().triggers, &collider);
}

void PhysicsWorld::Refile(Rigidbody& body) {
    BodyBinding& state = body.binding();
    // TakeOut may have unfiled the body already, but one queued directly through QueueRefile is
    // still in the world until this point.
    Unfile(body);
    body.Configure(fixedStep_);
    // One solid with an ignored pair marks the whole body, because the broadphase sees a single
    // object for all of them.
    const bool ignores = std::any_of(state.solids.begin(), state.solids.end(),
                                     [](const Collider* c) { return !c->binding().ignored.empty(); });
    state.body->setUserIndex2(ignores ? 1 : 0);
    File(*state.body, static_cast<int>(GroupOf(body)), static_cast<int>(MaskOf(body)));
    state.inWorld = true;
    state.depth = Depth(body.transform());
    // Standing bodies stay off moving_, so the step neither prepares them nor writes their poses
    // back.
    if (state.kind != BodyBinding::Kind::Standing) {
        moving_.push_back(&body);
        movingUnsorted_ = true;
    }
}

void PhysicsWorld::ProcessWatch(TransformWatch& watch) {
    watch.queued = false;
    Transform& t = *watch.transform;
    if (t.parent() != watch.parent) {  // re-parented: a collider here may ride on another body now
        watch.parent = t.parent();
        if (watch.body) {
            watch.body->binding().depth = Depth(t);  // its solids still ride on it
            movingUnsorted_ = true;
        }
        // A collider whose body sits on this very transform rides on it wherever the transform goes.
        for (Collider* c : watch.colliders) {
            const ColliderBinding& state = c->binding();
            if (state.mode != Mode::Pending && !(state.body && state.body == watch.body) &&
                NearestBody(*c) != state.body)
                QueueAttach(*c);
        }
    }
    if (Rigidbody* body = watch.body) {
        BodyBinding& state = body->binding();
        // The step stores the change count after writing a pose, so its own writes are not taken
        // for a teleport. A body waiting to be refiled is skipped, as it gets configured again
        // anyway.
        if (state.inWorld && !state.refileQueued && t.changeCount() != state.syncedChangeCount) {
            body->Teleport({t.position(), t.rotation()});
            state.syncedChangeCount = t.changeCount();
            Refresh(*state.body);
        }
    }
    for (Collider* c : watch.colliders) {
        ColliderBinding& state = c->binding();
        if (state.mode == Mode::Own) {
            if (t.changeCount() == state.syncedChangeCount) continue;
            // The shape was built for another scale, so the collider goes round through the attach
            // queue, where InsertOwn asks for a fitting one.
            if (!c->ShapeFits(c->WorldScale())) {
                QueueAttach(*c);
                continue;
            }
            state.object->setWorldTransform(ToBullet(c->WorldPose()));
            state.syncedChangeCount = t.changeCount();
            Refresh(*state.object);
        } else if (state.mode == Mode::Child) {
            Rigidbody& body = *state.body;
            BodyBinding& carrier = body.binding();
            if (!carrier.inWorld || carrier.refileQueued) continue;
            if (!c->ShapeFits(c->WorldScale())) {
                QueueRefile(body);
                continue;
            }
            // Only a compound has offsets: a lone collider sits on the body's own object.
            if (carrier.body->getCollisionShape() != carrier.compound.get()) continue;
            const Pose offset = OffsetIn(*c, body);
            // When the body itself moved, its solids moved with it and their offsets read back
            // nearly unchanged; stopping here spares the compound an update.
            if (SamePlacement(offset, state.offset)) continue;
            state.offset = offset;
            // The position in solids is also the child's index in the compound.
            const auto index =
                std::find(carrier.solids.begin(), carrier.solids.end(), c) - carrier.solids.begin();
            carrier.compound->updateChildTransform(static_cast<int>(index), ToBullet(offset));
            Refresh(*carrier.body);
        }
    }
}

void PhysicsWorld::SyncQueued() {
    if (refileEverything_) {
        refileEverything_ = false;
        RefileEverything();
    }
    while (!attachQueue_.empty() || !watchQueue_.empty() || !refileQueue_.empty()) {
        attachBatch_.swap(attachQueue_);  // what this round attaches may queue more
        // A handle gives null once its collider is gone, and a lowered flag means it was
        // unregistered or already handled, so a handle queued twice attaches once.
        for (const auto& handle : attachBatch_)
            if (Collider* c = handle.Get(); c && c->binding().attachQueued) {
                c->binding().attachQueued = false;
                if (c->binding().mode == Mode::Pending) Attach(*c);
            }
        attachBatch_.clear();
        // Walked by index because the queue can grow during the walk, and entries blanked by
        // Unwatch are skipped.
        for (size_t i = 0; i < watchQueue_.size(); ++i)
            if (TransformWatch* watch = watchQueue_[i]) ProcessWatch(*watch);
        watchQueue_.clear();
        refileBatch_.swap(refileQueue_);
        for (const auto& handle : refileBatch_)
            if (Rigidbody* body = handle.Get(); body && body->binding().refileQueued) {
                // Lowered before Refile, so a change made during it can queue the body again for
                // the next round.
                body->binding().refileQueued = false;
                Refile(*body);
            }
        refileBatch_.clear();
    }
    fixed_->Flush();
    if (movingUnsorted_) {
        // Parents come before children: writing a parent's pose moves its children, so a child
        // body must be written later to end on its own pose. Depth 0 goes before depth 2, and
        // equal depths follow the serial.
        std::sort(moving_.begin(), moving_.end(), [](const Rigidbody* a, const Rigidbody* b) {
            const BodyBinding& x = a->binding();
            const BodyBinding& y = b->binding();
            return x.depth != y.depth ? x.depth < y.depth : x.serial < y.serial;
        });
        movingUnsorted_ = false;
    }
}

}  // namespace engine
