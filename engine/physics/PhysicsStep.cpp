#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/FixedTree.h"
#include "engine/physics/Rigidbody.h"

// One fixed step: bodies moved by game code are placed, Bullet steps, the moved bodies' poses are written
// back to their transforms and the contacts found are delivered.

namespace engine {

void PhysicsWorld::FixedStep(float step) {
    if (step != fixedStep_) {
        fixedStep_ = step;
        for (Rigidbody* body : moving_) body->ApplyDamping(step);
    }
    SyncTransforms();
    fixed_->KeepSleepersDynamic();
    // With every body asleep a step would change nothing but the broadphase's own upkeep: a standing wall's
    // frame skips it. The contact scan below still runs (it finds nothing new, as after a step).
    if (BeforeStep())
        bullet_->world().stepSimulation(step, 0, step);  // exactly one step: the loop owns the clock
    WritePoses();
    contacts_->Collect(bullet_->dispatcher(), events_);
    if (!events_.empty()) {  // most steps report nothing
        Deliver(events_);
        events_.clear();
    }
}

bool PhysicsWorld::BeforeStep() {
    bool awake = false;
    for (Rigidbody* body : moving_) {
        BodyBinding& state = body->binding();
        btRigidBody& rb = *state.body;
        const bool hadMoveTarget = state.hasMoveTarget;
        if (hadMoveTarget) {
            state.hasMoveTarget = false;
            const btTransform target = ToBullet(state.moveTarget);
            rb.setWorldTransform(target);
            // A kinematic body keeps where it was, so Bullet derives its velocity; a free body is placed.
            if (state.kind == BodyBinding::Kind::Free) rb.setInterpolationWorldTransform(target);
            rb.activate(true);
        }
        state.activeBeforeStep = rb.isActive();
        awake |= state.activeBeforeStep;
        state.velocityBeforeStep = FromBullet(rb.getLinearVelocity());
        // The step's overlap tests see the body here; its last written pose unless it was moved just now.
        state.poseBeforeStep = hadMoveTarget ? state.moveTarget : state.current;
    }
    return awake;
}

void PhysicsWorld::WritePoses() {
    btDiscreteDynamicsWorld& world = bullet_->world();
    for (Rigidbody* body : moving_) {
        BodyBinding& state = body->binding();
        if (!state.activeBeforeStep) {
            if (state.interpolating) {  // came to rest: draw it where it is
                state.previous = state.current;
                state.interpolating = false;
            }
            continue;
        }
        btRigidBody& rb = *state.body;
        const Pose pose = FromBullet(rb.getWorldTransform());
        state.previous = state.current;
        state.current = pose;
        state.interpolating = !(state.previous == pose);
        Transform& t = body->transform();
        writing_ = &t;
        t.SetPositionAndRotation(pose.position, pose.rotation);
        writing_ = nullptr;
        state.syncedChangeCount = t.changeCount();
        if (state.kind == BodyBinding::Kind::Free)
            world.updateSingleAabb(&rb);  // queries see this step's pose
        const int activation = rb.isActive() ? ACTIVE_TAG : ISLAND_SLEEPING;
        for (Collider* trigger : state.triggers) {
            ColliderBinding& rider = trigger->binding();
            btCollisionObject& object = *rider.object;
            object.setWorldTransform(ToBullet(trigger->WorldPose()));
            object.forceActivationState(activation);
            rider.syncedChangeCount = trigger->transform().changeCount();
            world.updateSingleAabb(&object);
        }
    }
}

}  // namespace engine
