#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// Room for the pairs of a busy step (a 64² wall with 200 loose bricks and two balls keeps some 400): the
// three lists never grow in play, at 64 KB each.
constexpr size_t kPairRoom = 1024;

bool IsFree(const btCollisionObject* object) {
    const btRigidBody* body = btRigidBody::upcast(object);
    return body && !body->isStaticOrKinematicObject();
}

}  // namespace

ContactTracker::ContactTracker() {
    previous_.reserve(kPairRoom);
    current_.reserve(kPairRoom);
    found_.reserve(kPairRoom);
}

void ContactTracker::Collect(btCollisionDispatcher& dispatcher, std::vector<ContactEvent>& events) {
    found_.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = manifold->getBody0();
        const btCollisionObject* o1 = manifold->getBody1();
        if (!o0->isActive() && !o1->isActive()) continue;  // not looked at this step: carried over below
        const bool trigger = !o0->hasContactResponse() || !o1->hasContactResponse();
        // Contacts need a free body; triggers report any mover.
        if (!trigger && !IsFree(o0) && !IsFree(o1)) continue;
        // Between two one-shape objects every point is of the same pair, which keeps its first penetrating
        // point (or its first): that one alone is taken, sparing the sort the rest (a box resting on another
        // has four).
        const int points = manifold->getNumContacts();
        int from = 0, to = points;
        if (points > 1 && !o0->getCollisionShape()->isCompound() && !o1->getCollisionShape()->isCompound()) {
            while (from < points - 1 && manifold->getContactPoint(from).getDistance() > 0) ++from;
            if (manifold->getContactPoint(from).getDistance() > 0) from = 0;
            to = from + 1;
        }
        for (int p = from; p < to; ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            Collider* c0 = PhysicsWorld::ColliderOf(o0, point.m_index0);
            Collider* c1 = PhysicsWorld::ColliderOf(o1, point.m_index1);
            if (!c0 || !c1) continue;
            const uint32_t s0 = c0->binding().serial;
            const uint32_t s1 = c1->binding().serial;
            const bool swap = s0 > s1;
            Pair pair;
            pair.a = swap ? c1 : c0;
            pair.b = swap ? c0 : c1;
            pair.key = (uint64_t{swap ? s1 : s0} << 32) | (swap ? s0 : s1);
            pair.order = static_cast<uint32_t>(found_.size());
            pair.trigger = trigger;
            pair.penetrating = point.getDistance() <= 0;
            pair.point =
                FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * btScalar(0.5));
            const Vector3 towardBody0 = FromBullet(point.m_normalWorldOnB);
            pair.normalOnA = swap ? -towardBody0 : towardBody0;
            found_.push_back(pair);
        }
        // Fresh points every step, so a trigger ends on time rather than when stale points expire.
        if (trigger) manifold->clearManifold();
    }

    // One entry per pair: penetrating if any point is, with the first penetrating point.
    // A stable order without the buffer std::stable_sort allocates every step.
    std::sort(found_.begin(), found_.end(), [](const Pair& x, const Pair& y) {
        return x.key != y.key ? x.key < y.key : x.order < y.order;
    });
    size_t unique = 0;
    for (size_t i = 0; i < found_.size(); ++i) {
        if (unique > 0 && found_[unique - 1].key == found_[i].key) {
            Pair& kept = found_[unique - 1];
            if (!kept.penetrating && found_[i].penetrating) kept = found_[i];
            continue;
        }
        found_[unique++] = found_[i];
    }
    found_.resize(unique);

    // A pair is touching when it begins (a point at distance ≤ 0) or continues (any point left); pairs of two
    // sleeping or static objects were not looked at and keep their state.
    auto asleep = [](const Pair& pair) {
        const Collider* a = pair.a.Get();
        const Collider* b = pair.b.Get();
        if (!a || !b) return false;
        const btCollisionObject* oa = a->bulletObject();
        const btCollisionObject* ob = b->bulletObject();
        return oa && ob && !oa->isActive() && !ob->isActive();
    };
    current_.clear();
    size_t f = 0, p = 0;
    while (f < found_.size() || p < previous_.size()) {
        if (p == previous_.size() || (f < found_.size() && found_[f].key < previous_[p].key)) {
            if (found_[f].penetrating) current_.push_back(found_[f]);
            ++f;
        } else if (f == found_.size() || previous_[p].key < found_[f].key) {
            if (asleep(previous_[p])) current_.push_back(previous_[p]);
            ++p;
        } else {
            current_.push_back(previous_[p]);  // keeps the point it began with
            ++f;
            ++p;
        }
    }

    size_t c = 0;
    p = 0;
    auto event = [&](const Pair& pair, bool begin) {
        events.push_back({pair.a, pair.b, pair.trigger, begin, pair.point, pair.normalOnA});
    };
    while (c < current_.size() || p < previous_.size()) {
        if (p == previous_.size() || (c < current_.size() && current_[c].key < previous_[p].key)) {
            event(current_[c++], true);
        } else if (c == current_.size() || previous_[p].key < current_[c].key) {
            event(previous_[p++], false);
        } else {
            ++c;
            ++p;
        }
    }
    previous_.swap(current_);
}

void ContactTracker::Forget(const Collider& collider) {
    std::erase_if(previous_, [&](const Pair& pair) {
        return pair.a.id() == collider.id() || pair.b.id() == collider.id();
    });
}

}  // namespace engine
