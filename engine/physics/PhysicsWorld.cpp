#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cassert>

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/FixedTree.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TransformWatch.h"

namespace engine {

namespace {

// Offsets closer than this are the same placement read back through float matrices.
constexpr float kOffsetTolerance = 1e-5f;

bool SamePlacement(const Pose& a, const Pose& b) {
    return glm::all(glm::lessThanEqual(glm::abs(a.position - b.position), Vector3(kOffsetTolerance))) &&
           std::abs(glm::dot(a.rotation, b.rotation)) >= 1.0f - kOffsetTolerance;
}

uint32_t Depth(const Transform& t) {
    uint32_t depth = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) ++depth;
    return depth;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene)
    : SceneSystem(scene),
      bullet_(std::make_unique<BulletWorld>(MakeFilter())),
      fixed_(std::make_unique<FixedTree>(bullet_->broadphase(), bullet_->dispatcher())),
      contacts_(std::make_unique<ContactTracker>()),
      fixedStep_(scene.time().fixedDeltaTime()) {
    masks_.fill(kAllLayers);
    bullet_->world().setGravity(ToBullet(gravity_));
}

PhysicsWorld::~PhysicsWorld() = default;

// ---- settings ---------------------------------------------------------------------------------

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    gravity_ = gravity;
    bullet_->world().setGravity(ToBullet(gravity));
    for (Rigidbody* body : moving_) body->ApplyGravityFlag();  // Bullet skips sleeping bodies
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    assert(a >= 0 && a < 32 && b >= 0 && b < 32 && "layers are 0..31");
    const uint32_t before = masks_[static_cast<size_t>(a)];
    auto set = [&](int row, int column) {
        uint32_t& mask = masks_[static_cast<size_t>(row)];
        mask = collide ? mask | (1u << column) : mask & ~(1u << column);
    };
    set(a, b);
    set(b, a);
    if (masks_[static_cast<size_t>(a)] != before) refileEverything_ = true;
}

bool PhysicsWorld::GetLayerCollision(int a, int b) const {
    return (masks_[static_cast<size_t>(a)] >> b) & 1u;
}

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    if (&a == &b || a.Ignores(b) == ignore) return;
    for (auto [self, other] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        if (ignore)
            self->ignored_.emplace_back(other);
        else
            // Captured by copy: clang 14 (the fuzz builds') cannot capture a structured binding.
            std::erase_if(self->ignored_,
                          [gone = other](const Handle<Collider>& h) { return h.id() == gone->id(); });
        // Remove-and-add: Bullet keeps pairs it already has.
        if (self->mode_ == Collider::Mode::Child)
            QueueRefile(*self->body_);
        else if (self->mode_ == Collider::Mode::Own)
            QueueAttach(*self);
    }
}

bool PhysicsWorld::IsIgnoringCollision(const Collider& a, const Collider& b) const {
    return a.Ignores(b);
}

// ---- registration -----------------------------------------------------------------------------

TransformWatch& PhysicsWorld::Watch(Transform& transform) {
    auto& slot = watches_[&transform];
    if (!slot) slot = std::make_unique<TransformWatch>(*this, transform);
    return *slot;
}

void PhysicsWorld::Unwatch(TransformWatch& watch) {
    if (watch.body || !watch.colliders.empty()) return;
    if (watch.queued)
        std::replace(watchQueue_.begin(), watchQueue_.end(), &watch, static_cast<TransformWatch*>(nullptr));
    watches_.erase(&watch.transform);
}

void PhysicsWorld::Register(Collider& collider) {
    if (!collider.serial_) collider.serial_ = nextSerial_++;
    collider.watch_ = &Watch(collider.transform());
    collider.watch_->colliders.push_back(&collider);
    collider.mode_ = Collider::Mode::Pending;
    QueueAttach(collider);
}

void PhysicsWorld::Unregister(Collider& collider) {
    Detach(collider);
    collider.mode_ = Collider::Mode::Out;
    collider.attachQueued_ = false;
    contacts_->Forget(collider);
    TransformWatch& watch = *collider.watch_;
    std::erase(watch.colliders, &collider);
    collider.watch_ = nullptr;
    Unwatch(watch);
}

void PhysicsWorld::Register(Rigidbody& body) {
    if (!body.body_) {
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, nullptr);
        body.body_ = std::make_unique<btRigidBody>(info);
        body.body_->setUserPointer(&body);
        body.body_->setUserIndex(kBodyObject);
    }
    if (!body.serial_) body.serial_ = nextSerial_++;
    body.registered_ = true;
    body.watch_ = &Watch(body.transform());
    body.watch_->body = &body;
    QueueRefile(body);
    // Colliders already in the world below it now ride on it.
    body.gameObject().VisitComponentsInChildren<Collider>([&](Collider* c) {
        if (c->mode_ != Collider::Mode::Out && c->body_ != &body && NearestBody(*c) == &body) QueueAttach(*c);
    });
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    if (body.inWorld_) {
        Unfile(*body.body_);
        body.inWorld_ = false;
        std::erase(moving_, &body);
    }
    body.registered_ = false;
    body.refileQueued_ = false;
    body.hasMoveTarget_ = false;
    body.interpolating_ = false;
    body.body_->setLinearVelocity(btVector3(0, 0, 0));
    body.body_->setAngularVelocity(btVector3(0, 0, 0));
    body.body_->clearForces();
    // Its colliders find their place again: static, or on a body further up.
    riders_.assign(body.solids_.begin(), body.solids_.end());  // queueing takes each off the body's lists
    riders_.insert(riders_.end(), body.triggers_.begin(), body.triggers_.end());
    for (Collider* c : riders_) QueueAttach(*c);
    riders_.clear();
    TransformWatch& watch = *body.watch_;
    watch.body = nullptr;
    body.watch_ = nullptr;
    Unwatch(watch);
}

void PhysicsWorld::QueueAttach(Collider& collider) {
    Detach(collider);
    collider.mode_ = Collider::Mode::Pending;
    if (collider.attachQueued_) return;
    collider.attachQueued_ = true;
    attachQueue_.emplace_back(&collider);
}

void PhysicsWorld::QueueRefile(Rigidbody& body) {
    if (!body.registered_ || body.refileQueued_) return;
    body.refileQueued_ = true;
    refileQueue_.emplace_back(&body);
}

void PhysicsWorld::TakeOut(Rigidbody& body) {
    if (body.inWorld_) {
        Unfile(*body.body_);
        body.inWorld_ = false;
        std::erase(moving_, &body);
    }
    QueueRefile(body);
}

void PhysicsWorld::QueueWatch(TransformWatch& watch) {
    watch.queued = true;
    watchQueue_.push_back(&watch);
}

// ---- sync -------------------------------------------------------------------------------------

Rigidbody* PhysicsWorld::NearestBody(const Collider& collider) const {
    for (const Transform* t = &collider.transform(); t; t = t->parent())
        if (auto it = watches_.find(t); it != watches_.end() && it->second->body) return it->second->body;
    return nullptr;
}

Pose PhysicsWorld::OffsetIn(const Collider& collider, const Rigidbody& body) {
    const Pose world = collider.WorldPose();
    const Quaternion inverse = glm::inverse(body.transform().rotation());
    return {inverse * (world.position - body.transform().position()), inverse * world.rotation};
}

uint32_t PhysicsWorld::GroupOf(const Rigidbody& body) const {
    uint32_t group = 0;
    for (const Collider* c : body.solids_) group |= 1u << c->gameObject().layer();
    return group;
}

uint32_t PhysicsWorld::MaskOf(const Rigidbody& body) const {
    uint32_t mask = 0;
    for (const Collider* c : body.solids_) mask |= masks_[static_cast<size_t>(c->gameObject().layer())];
    return mask;
}

void PhysicsWorld::Detach(Collider& collider) {
    if (collider.mode_ == Collider::Mode::Own) {
        RemoveOwn(collider);
    } else if (collider.mode_ == Collider::Mode::Child) {
        std::erase(collider.body_->solids_, &collider);
        TakeOut(*collider.body_);  // its compound still points at this collider's shape
    }
    collider.body_ = nullptr;
}

void PhysicsWorld::Attach(Collider& collider) {
    Rigidbody* body = NearestBody(collider);
    collider.watch_->parent = collider.transform().parent();
    collider.body_ = body;
    if (body && !collider.isTrigger_) {
        collider.mode_ = Collider::Mode::Child;
        body->solids_.push_back(&collider);
        TakeOut(*body);
    } else {
        collider.mode_ = Collider::Mode::Own;
        InsertOwn(collider);
    }
}

void PhysicsWorld::InsertOwn(Collider& collider) {
    if (!collider.object_) {
        collider.object_ = std::make_unique<btCollisionObject>();
        collider.object_->setUserPointer(&collider);
        collider.object_->setUserIndex(kColliderObject);
    }
    btCollisionObject& object = *collider.object_;
    object.setCollisionShape(&collider.EnsureShape());
    int flags = collider.body_ ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (collider.isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
    object.setUserIndex2(collider.ignored_.empty() ? 0 : 1);
    object.setFriction(collider.material_.friction);
    object.setRestitution(collider.material_.bounciness);
    object.setWorldTransform(ToBullet(collider.WorldPose()));
    collider.syncedChangeCount_ = collider.transform().changeCount();
    const int layer = collider.gameObject().layer();
    File(object, static_cast<int>(1u << layer), static_cast<int>(masks_[static_cast<size_t>(layer)]));
    const bool riding = collider.body_ && collider.body_->inWorld_ && collider.body_->body_->isActive();
    object.forceActivationState(riding ? ACTIVE_TAG : ISLAND_SLEEPING);
    if (collider.body_) collider.body_->triggers_.push_back(&collider);
}

void PhysicsWorld::RemoveOwn(Collider& collider) {
    Unfile(*collider.object_);
    if (collider.body_) std::erase(collider.body_->triggers_, &collider);
}

void PhysicsWorld::Refile(Rigidbody& body) {
    if (body.inWorld_) {
        Unfile(*body.body_);
        body.inWorld_ = false;
        std::erase(moving_, &body);
    }
    body.Configure(fixedStep_);
    const bool ignores = std::any_of(body.solids_.begin(), body.solids_.end(),
                                     [](const Collider* c) { return !c->ignored_.empty(); });
    body.body_->setUserIndex2(ignores ? 1 : 0);
    File(*body.body_, static_cast<int>(GroupOf(body)), static_cast<int>(MaskOf(body)));
    body.inWorld_ = true;
    body.depth_ = Depth(body.transform());
    if (body.kind_ != Rigidbody::Kind::Standing) {
        moving_.push_back(&body);
        movingUnsorted_ = true;
    }
}

void PhysicsWorld::ProcessWatch(TransformWatch& watch) {
    watch.queued = false;
    Transform& t = watch.transform;
    if (t.parent() != watch.parent) {  // re-parented: a collider here may ride on another body now
        watch.parent = t.parent();
        if (watch.body) {
            watch.body->depth_ = Depth(t);  // its solids still ride on it
            movingUnsorted_ = true;
        }
        // A collider whose body sits on this very transform rides on it wherever the transform goes.
        for (Collider* c : watch.colliders)
            if (c->mode_ != Collider::Mode::Pending && !(c->body_ && c->body_ == watch.body) &&
                NearestBody(*c) != c->body_)
                QueueAttach(*c);
    }
    if (Rigidbody* body = watch.body; body && body->inWorld_ && !body->refileQueued_) {
        if (t.changeCount() != body->syncedChangeCount_) {
            body->Teleport({t.position(), t.rotation()});
            body->syncedChangeCount_ = t.changeCount();
            Refresh(*body->body_);
        }
    }
    for (Collider* c : watch.colliders) {
        if (c->mode_ == Collider::Mode::Own) {
            if (t.changeCount() == c->syncedChangeCount_) continue;
            if (c->WorldScale() != c->shapeScale_) {
                QueueAttach(*c);
                continue;
            }
            c->object_->setWorldTransform(ToBullet(c->WorldPose()));
            c->syncedChangeCount_ = t.changeCount();
            Refresh(*c->object_);
        } else if (c->mode_ == Collider::Mode::Child) {
            Rigidbody& body = *c->body_;
            if (!body.inWorld_ || body.refileQueued_) continue;
            if (c->WorldScale() != c->shapeScale_) {
                QueueRefile(body);
                continue;
            }
            // Only a compound has offsets: a lone collider sits on the body's own object.
            if (body.body_->getCollisionShape() != body.compound_.get()) continue;
            const Pose offset = OffsetIn(*c, body);
            if (SamePlacement(offset, c->offset_)) continue;
            c->offset_ = offset;
            const auto index = std::find(body.solids_.begin(), body.solids_.end(), c) - body.solids_.begin();
            body.compound_->updateChildTransform(static_cast<int>(index), ToBullet(offset));
            Refresh(*body.body_);
        }
    }
}

void PhysicsWorld::RefileEverything() {
    // Bullet's own object order, then the fixed tree's, keeps the outcome repeatable.
    const btCollisionObjectArray& array = bullet_->world().getCollisionObjectArray();
    std::vector<btCollisionObject*> all;
    for (int i = 0; i < array.size(); ++i) all.push_back(array[i]);
    const std::vector<btCollisionObject*> fixed = fixed_->Objects();
    all.insert(all.end(), fixed.begin(), fixed.end());
    for (btCollisionObject* object : all) Unfile(*object);
    for (btCollisionObject* object : all) {
        if (object->getUserIndex() == kBodyObject) {
            auto& body = *static_cast<Rigidbody*>(object->getUserPointer());
            File(*object, static_cast<int>(GroupOf(body)), static_cast<int>(MaskOf(body)));
        } else {
            auto& collider = *static_cast<Collider*>(object->getUserPointer());
            const int layer = collider.gameObject().layer();
            const int activation = object->getActivationState();
            File(*object, static_cast<int>(1u << layer),
                 static_cast<int>(masks_[static_cast<size_t>(layer)]));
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

void PhysicsWorld::Refresh(btCollisionObject& object) {
    if (fixed_->Holds(object))
        fixed_->Moved(object);
    else
        bullet_->world().updateSingleAabb(&object);
}

void PhysicsWorld::SyncTransforms() {
    if (refileEverything_) {
        refileEverything_ = false;
        RefileEverything();
    }
    while (!attachQueue_.empty() || !watchQueue_.empty() || !refileQueue_.empty()) {
        attachBatch_.swap(attachQueue_);  // what this round attaches may queue more
        for (const auto& handle : attachBatch_)
            if (Collider* c = handle.Get(); c && c->attachQueued_) {
                c->attachQueued_ = false;
                if (c->mode_ == Collider::Mode::Pending) Attach(*c);
            }
        attachBatch_.clear();
        for (size_t i = 0; i < watchQueue_.size(); ++i)
            if (TransformWatch* watch = watchQueue_[i]) ProcessWatch(*watch);
        watchQueue_.clear();
        refileBatch_.swap(refileQueue_);
        for (const auto& handle : refileBatch_)
            if (Rigidbody* body = handle.Get(); body && body->refileQueued_) {
                body->refileQueued_ = false;
                Refile(*body);
            }
        refileBatch_.clear();
    }
    fixed_->Flush();
    if (movingUnsorted_) {
        std::sort(moving_.begin(), moving_.end(), [](const Rigidbody* a, const Rigidbody* b) {
            return a->depth_ != b->depth_ ? a->depth_ < b->depth_ : a->serial_ < b->serial_;
        });
        movingUnsorted_ = false;
    }
}

// ---- the step ---------------------------------------------------------------------------------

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
    Deliver(events_);
    events_.clear();
}

void PhysicsWorld::Draw() {
    SyncTransforms();
}

size_t PhysicsWorld::steppedObjectCount() const {
    return static_cast<size_t>(bullet_->world().getNumCollisionObjects());
}

size_t PhysicsWorld::standingObjectCount() const {
    return fixed_->size();
}

void PhysicsWorld::BeforeStep() {
    for (Rigidbody* body : moving_) {
        btRigidBody& rb = *body->body_;
        const bool hadMoveTarget = body->hasMoveTarget_;
        if (body->hasMoveTarget_) {
            body->hasMoveTarget_ = false;
            const btTransform target = ToBullet(body->moveTarget_);
            rb.setWorldTransform(target);
            // A kinematic body keeps where it was, so Bullet derives its velocity; a free body is placed.
            if (body->kind_ == Rigidbody::Kind::Free) rb.setInterpolationWorldTransform(target);
            rb.activate(true);
        }
        body->activeBeforeStep_ = rb.isActive();
        body->velocityBeforeStep_ = FromBullet(rb.getLinearVelocity());
        // The step's overlap tests see the body here; its last written pose unless it was moved just now.
        body->poseBeforeStep_ = hadMoveTarget ? body->moveTarget_ : body->current_;
    }
}

void PhysicsWorld::WritePoses() {
    btDiscreteDynamicsWorld& world = bullet_->world();
    for (Rigidbody* body : moving_) {
        if (!body->activeBeforeStep_) {
            if (body->interpolating_) {  // came to rest: draw it where it is
                body->previous_ = body->current_;
                body->interpolating_ = false;
            }
            continue;
        }
        btRigidBody& rb = *body->body_;
        const Pose pose = FromBullet(rb.getWorldTransform());
        body->previous_ = body->current_;
        body->current_ = pose;
        body->interpolating_ = !(body->previous_ == pose);
        Transform& t = body->transform();
        writing_ = &t;
        t.SetPositionAndRotation(pose.position, pose.rotation);
        writing_ = nullptr;
        body->syncedChangeCount_ = t.changeCount();
        if (body->kind_ == Rigidbody::Kind::Free)
            world.updateSingleAabb(&rb);  // queries see this step's pose
        const int activation = rb.isActive() ? ACTIVE_TAG : ISLAND_SLEEPING;
        for (Collider* trigger : body->triggers_) {
            btCollisionObject& object = *trigger->object_;
            object.setWorldTransform(ToBullet(trigger->WorldPose()));
            object.forceActivationState(activation);
            trigger->syncedChangeCount_ = trigger->transform().changeCount();
            world.updateSingleAabb(&object);
        }
    }
}

// ---- contact callbacks ------------------------------------------------------------------------

void PhysicsWorld::Deliver(const std::vector<ContactEvent>& events) {
    for (const ContactEvent& e : events) {
        const Collider* a = e.a.Get();
        const Collider* b = e.b.Get();
        if (!a || !b || a->mode_ == Collider::Mode::Out || b->mode_ == Collider::Mode::Out) continue;
        if (e.trigger)
            DeliverTrigger(e, *a, *b);
        else
            DeliverCollision(e, *a, *b);
    }
}

void PhysicsWorld::DeliverTrigger(const ContactEvent& e, const Collider& a, const Collider& b) {
    const char* name = e.begin ? "OnTriggerEnter" : "OnTriggerExit";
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
    const Vector3 relative = e.begin ? ContactVelocity(a.body_) - ContactVelocity(b.body_) : Vector3(0.0f);
    auto tell = [&e](const Vector3& normal, const Vector3& relativeVelocity) {
        return [&e, normal, relativeVelocity](Component& c, Collider& self, Collider& other) {
            Collision collision{&other, other.body_, &self};
            if (e.begin) {
                collision.point = e.point;
                collision.normal = normal;
                collision.relativeVelocity = relativeVelocity;
            }
            e.begin ? c.OnCollisionEnter(collision) : c.OnCollisionExit(collision);
        };
    };
    NotifySide(e.a, e.b, name, tell(e.normalOnA, relative));
    NotifySide(e.b, e.a, name, tell(-e.normalOnA, -relative));
}

// To the collider's object, then to its body's object when that is another. Both colliders are looked up
// again for every component: an earlier callback may have destroyed either.
template <class Call>
void PhysicsWorld::NotifySide(const Handle<Collider>& self, const Handle<Collider>& other,
                              const char* callback, const Call& call) {
    const Collider* c = self.Get();
    if (!c || c->mode_ == Collider::Mode::Out) return;
    const GameObject* bodyObject = c->body_ ? &c->body_->gameObject() : nullptr;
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
        if (!object || i >= object->components().size()) return;
        Component& c = *object->components()[i];
        if (c.IsAlive() && c.isActiveAndEnabled()) scene_.RunGuarded(c, callback, [&] { call(c); });
    }
}

Vector3 PhysicsWorld::ContactVelocity(const Rigidbody* body) {
    if (!body) return Vector3(0.0f);
    return body->isKinematic() ? body->velocity() : body->velocityBeforeStep_;
}

Pose PhysicsWorld::PoseAtStep(const Collider& collider) {
    const Rigidbody* body = collider.body_;
    if (!body) return collider.WorldPose();
    return body->kind_ == Rigidbody::Kind::Standing ? body->current_ : body->poseBeforeStep_;
}

}  // namespace engine
