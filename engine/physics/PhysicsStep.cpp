#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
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
    BeforeStep();
    // Whenever a body comes to rest Bullet moves it into the fixed tree and then re-sorts the whole tree, a
    // few dozen leaves a step until every leaf has had its turn: a hundred steps at 60 times a standing
    // step's cost at 64² (at 128², 360 times). The fixed tree is built balanced (FixedTree) and a resting
    // body is one leaf more: it needs none.
    bullet_->broadphase().m_fixedleft = 0;
    bullet_->world().stepSimulation(step, 0, step);  // exactly one step: the frame loop owns the clock
    WritePoses();
    contacts_->Collect(bullet_->dispatcher(), events_);
    if (!events_.empty()) {  // most steps report nothing
        Deliver(events_);
        events_.clear();
    }
}

void PhysicsWorld::BeforeStep() {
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
        state.velocityBeforeStep = FromBullet(rb.getLinearVelocity());
        // The step's overlap tests see the body here; its last written pose unless it was moved just now.
        state.poseBeforeStep = hadMoveTarget ? state.moveTarget : state.current;
    }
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
