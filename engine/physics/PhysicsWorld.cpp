/*
 * Keeps the world's settings and the rules for who may touch whom. Gravity goes straight into
 * Bullet, while a change to the layer masks or to a collider's ignore list just marks or queues
 * work. SyncTransforms carries that work out later, and Draw calls it at the frame's end. Both
 * kinds of rule are stored twice, once from each side, so a lookup may start from either partner.
 */
#include "engine/physics/PhysicsWorld.h"

#include <cassert>

#include <btBulletDynamicsCommon.h>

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

// Room for a busy step's begins and ends (a blast through a wall): the list never grows in play.
constexpr size_t kEventRoom = 256;

}  // namespace

// fixed_ is built from bullet_'s broadphase and dispatcher, so bullet_ must stay declared before
// it; it is then also destroyed after it.
PhysicsWorld::PhysicsWorld(Scene& scene)
    : SceneSystem(scene),
      bullet_(std::make_unique<BulletWorld>(MakeFilter())),
      fixed_(std::make_unique<FixedTree>(bullet_->broadphase(), bullet_->dispatcher())),
      contacts_(std::make_unique<ContactTracker>()),
      fixedStep_(scene.time().fixedDeltaTime()) {
    masks_.fill(kAllLayers);
    events_.reserve(kEventRoom);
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
    // The matrix is symmetric, so row a alone shows whether anything changed. For a = 2, b = 5,
    // set flips bit 5 of row 2 and bit 2 of row 5.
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
    // Leaving early when nothing changes keeps each partner at most once in the other's list and
    // avoids a needless refile.
    if (&a == &b || a.Ignores(b) == ignore) return;
    for (auto [self, other] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        if (ignore)
            self->binding().ignored.emplace_back(other);
        else
            // Captured by copy: clang 14 (the fuzz builds') cannot capture a structured binding.
            std::erase_if(self->binding().ignored,
                          [gone = other](const Handle<Collider>& h) { return h.id() == gone->id(); });
        // Remove-and-add: Bullet keeps pairs it already has.
        if (self->binding().mode == ColliderBinding::Mode::Child)
            QueueRefile(*self->binding().body);
        else if (self->binding().mode == ColliderBinding::Mode::Own)
            QueueAttach(*self);
    }
}

bool PhysicsWorld::IsIgnoringCollision(const Collider& a, const Collider& b) const {
    return a.Ignores(b);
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

}  // namespace engine
