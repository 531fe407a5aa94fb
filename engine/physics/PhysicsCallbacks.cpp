/*
 * Tells a step's contact events, in list order, to the components on both sides, a's side before
 * b's. Poses and relative velocity are worked out once per event, before its first callback runs.
 * Since a callback may destroy objects, the walk goes by handles and looks them up again at each
 * component.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Rigidbody.h"

// Contacts and triggers found by a step, told to the components of both sides' objects.

namespace engine {

namespace {

// A Pending collider counts as in the world, so one that waits for its next sync is still told.
bool InWorld(const Collider* c) {
    return c && c->binding().mode != ColliderBinding::Mode::Out;
}

}  // namespace

void PhysicsWorld::Deliver(const std::vector<ContactEvent>& events) {
    for (const ContactEvent& e : events) {
        const Collider* a = e.a.Get();
        const Collider* b = e.b.Get();
        // An earlier event's callback may have destroyed either collider or taken it out; the
        // event is then dropped for both sides, ends included.
        if (!InWorld(a) || !InWorld(b)) continue;
        if (e.trigger)
            DeliverTrigger(e, *a, *b);
        else
            DeliverCollision(e, *a, *b);
    }
}

void PhysicsWorld::DeliverTrigger(const ContactEvent& e, const Collider& a, const Collider& b) {
    const char* name = e.begin ? "OnTriggerEnter" : "OnTriggerExit";
    // Both poses are copied before either side is told, as a's callbacks may move or destroy what
    // b's side is still to hear about.
    const Pose poseOfA = PoseAtStep(a);
    const Pose poseOfB = PoseAtStep(b);
    auto tell = [begin = e.begin](const Pose& otherPose) {
        return [begin, otherPose](Component& c, Collider& self, Collider& other) {
            const TriggerContact contact{&other, &self, otherPose};
            begin ? c.OnTriggerEnter(contact) : c.OnTriggerExit(contact);
        };
    };
    NotifySide(e.a, e.b, name, tell(poseOfB));
    NotifySide(e.b, e.a, name, tell(poseOfA));
}

void PhysicsWorld::DeliverCollision(const ContactEvent& e, const Collider& a, const Collider& b) {
    const char* name = e.begin ? "OnCollisionEnter" : "OnCollisionExit";
    // Velocity of a as seen from b: 2 against -1 along an axis gives 3, and b's side is told -3.
    const Vector3 relative =
        e.begin ? ContactVelocity(a.binding().body) - ContactVelocity(b.binding().body) : Vector3(0.0f);
    auto tell = [&e](const Vector3& normal, const Vector3& relativeVelocity) {
        return [&e, normal, relativeVelocity](Component& c, Collider& self, Collider& other) {
            Collision collision{&other, other.binding().body, &self};
            // An end carries only the colliders and the body; the other fields keep Collision's
            // defaults.
            if (e.begin) {
                collision.point = e.point;
                collision.normal = normal;
                collision.relativeVelocity = relativeVelocity;
            }
            e.begin ? c.OnCollisionEnter(collision) : c.OnCollisionExit(collision);
        };
    };
    NotifySide(e.a, e.b, name, tell(e.normalOnA, relative));
    // Each side gets the normal that points toward itself: (0, 1, 0) for a becomes (0, -1, 0) for
    // b.
    NotifySide(e.b, e.a, name, tell(-e.normalOnA, -relative));
}

// To the collider's object, then to its body's object when that is another. Both colliders are looked up
// again for every component: an earlier callback may have destroyed either.
template <class Call>
void PhysicsWorld::NotifySide(const Handle<Collider>& self, const Handle<Collider>& other,
                              const char* callback, const Call& call) {
    const Collider* c = self.Get();
    if (!InWorld(c)) return;
    const Rigidbody* body = c->binding().body;
    const GameObject* bodyObject = body ? &body->gameObject() : nullptr;
    // Null without a body or when the body sits on the collider's own object, so that no object is
    // told twice. It is taken before the first callback, which may destroy the body.
    const Handle<GameObject> rider(bodyObject != &c->gameObject() ? bodyObject : nullptr);
    auto callWhileBothLive = [&](Component& component) {
        Collider* me = self.Get();
        Collider* them = other.Get();
        if (me && them) call(component, *me, *them);
    };
    NotifyObject(Handle<GameObject>(&c->gameObject()), callback, callWhileBothLive);
    if (!rider.id().IsNull()) NotifyObject(rider, callback, callWhileBothLive);
}

template <class Call>
void PhysicsWorld::NotifyObject(const Handle<GameObject>& target, const char* callback, const Call& call) {
    for (size_t i = 0;; ++i) {
        GameObject* object = target.Get();  // a callback may have destroyed it
        // The size is read afresh each turn, because a callback may change the component list.
        if (!object || i >= object->components().size()) return;
        Component& c = *object->components()[i];
        if (c.IsAlive() && c.isActiveAndEnabled()) scene_.RunGuarded(c, callback, [&] { call(c); });
    }
}

Vector3 PhysicsWorld::ContactVelocity(const Rigidbody* body) {
    if (!body) return Vector3(0.0f);
    // After the step a dynamic body's velocity already includes the response to the contact, so
    // the one from before the step is used.
    return body->isKinematic() ? body->velocity() : body->binding().velocityBeforeStep;
}

Pose PhysicsWorld::PoseAtStep(const Collider& collider) {
    const Rigidbody* body = collider.binding().body;
    if (!body) return collider.WorldPose();
    const BodyBinding& state = body->binding();
    // With a body, this is the body's pose and not the collider's own.
    return state.kind == BodyBinding::Kind::Standing ? state.current : state.poseBeforeStep;
}

}  // namespace engine
