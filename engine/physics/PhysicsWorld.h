#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneSystem.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsTypes.h"

class btCollisionObject;
class btCollisionShape;
struct btOverlapFilterCallback;

namespace engine {

class BulletWorld;
class Collider;
class ContactTracker;
class FixedTree;
class GameObject;
class Rigidbody;
class Transform;
struct ContactEvent;
struct TransformWatch;

/// The scene's rigid-body world (Bullet underneath), got with scene.System<PhysicsWorld>(). Once per fixed
/// step it steps the simulation by exactly that step, writes moved bodies' poses to their transforms, then
/// reports contacts and triggers to components. Changes made during a frame (new colliders, layers, kinds,
/// moved transforms) are filed at its end, and before any step or query that comes first; only what changed
/// costs anything.
///
/// What stands still (static colliders, kinematic bodies nothing has moved) is kept out of Bullet's world, in
/// the broadphase's fixed tree alone (FixedTree): a step never visits it, so a standing wall costs a step
/// nothing. A wall built or moved in a frame is filed at the frame's end in one balanced batch, its first
/// pair search included, so the frames after a load pay nothing for it.
///
/// For the scene: switch off layer pairs that never need to meet (standing bricks against each other:
/// thousands of idle pairs otherwise). Triggers see a body one step late (the report carries the pose the
/// step saw), so a trigger must be thicker than a fast body's travel per step (0.36 at 18 units/s).
class PhysicsWorld final : public SceneSystem {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;

    Vector3 gravity() const { return gravity_; }
    void SetGravity(const Vector3& gravity);

    /// Whether colliders on layers a and b (0..31) touch; every pair does by default. A change re-files every
    /// collider, so set the matrix at load.
    void SetLayerCollision(int a, int b, bool collide);
    bool GetLayerCollision(int a, int b) const;
    /// Stops (or restores) contacts between two colliders. Queries still see both.
    void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    bool IsIgnoringCollision(const Collider& a, const Collider& b) const;

    /// The closest collider along the ray within maxDistance on the masked layers.
    std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction,
                                      float maxDistance = kMaxQueryDistance, uint32_t layerMask = kAllLayers,
                                      QueryTriggers triggers = QueryTriggers::Collide);
    /// Every collider a sphere touches moving from origin along direction for maxDistance, those it overlaps
    /// at the start included (distance 0), ordered by the distance at which the sphere first touches them.
    std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                          float maxDistance, uint32_t layerMask = kAllLayers,
                                          QueryTriggers triggers = QueryTriggers::Collide);
    /// The same into hits (cleared first), whose room a caller keeps from one sweep to the next so that a
    /// sweep a frame allocates nothing.
    void SphereCastAll(std::vector<RaycastHit>& hits, const Vector3& origin, float radius,
                       const Vector3& direction, float maxDistance, uint32_t layerMask = kAllLayers,
                       QueryTriggers triggers = QueryTriggers::Collide);
    /// Every collider touching the sphere.
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, uint32_t layerMask = kAllLayers,
                                         QueryTriggers triggers = QueryTriggers::Collide);

    /// Files every change made since the last step now (the step, the queries and the frame's end do it
    /// themselves). Inline: most frames have nothing to file.
    void SyncTransforms() {
        if (refileEverything_ || !attachQueue_.empty() || !watchQueue_.empty() || !refileQueue_.empty())
            SyncQueued();
    }
    /// Bullet objects a step walks (free and moving bodies, triggers riding bodies), and those standing still
    /// in the fixed tree, which no step visits; as of the last sync. Tests and benchmarks read them.
    size_t steppedObjectCount() const;
    size_t standingObjectCount() const;

    void FixedStep(float step) override;
    /// The frame's last hook: files what the frame changed (a level's wall), so the next step finds it filed.
    void Draw() override;
    bool DrawIsPhysics() const override { return true; }

    // The physics components' side: how Collider, Rigidbody and their transform watches tell the world what
    // changed (PhysicsRegistration.cpp). Game code has no use for these.
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    /// The collider finds its place again (body or static) at the next sync.
    void QueueAttach(Collider& collider);
    /// The body is rebuilt and re-inserted (remove-and-add) at the next sync.
    void QueueRefile(Rigidbody& body);
    /// The body leaves Bullet now and comes back at the next sync (its shape is about to lose a child).
    void TakeOut(Rigidbody& body);
    /// Game code moved the watched transform: its colliders and body are re-filed at the next sync.
    void QueueWatch(TransformWatch& watch);
    /// Whether t is the transform whose pose the step is writing back (no news to its watch).
    bool IsWritingBack(const Transform& t) const { return &t == writing_; }
    float fixedStep() const { return fixedStep_; }
    /// The collider's placement in its body's frame.
    static Pose OffsetIn(const Collider& collider, const Rigidbody& body);
    /// The collider a Bullet object carries: a static collider or trigger, or a body's (child index picks one
    /// of a compound's; -1 for a lone shape).
    static Collider* ColliderOf(const btCollisionObject* object, int childIndex);

private:
    TransformWatch& Watch(Transform& transform);
    void Unwatch(TransformWatch& watch);

    // Sync (PhysicsSync.cpp)
    /// Works through the queues until none is left, then files what the fixed tree was given.
    void SyncQueued();
    void Attach(Collider& collider);
    void Detach(Collider& collider);
    void Refile(Rigidbody& body);
    void ProcessWatch(TransformWatch& watch);
    void InsertOwn(Collider& collider);
    void RemoveOwn(Collider& collider);
    Rigidbody* NearestBody(const Collider& collider) const;

    // Filing in Bullet (PhysicsFiling.cpp)
    void RefileEverything();
    /// Bullet objects go where their kind belongs: static ones in the fixed tree, the rest in Bullet's world.
    void File(btCollisionObject& object, int group, int mask);
    void Unfile(btCollisionObject& object);
    /// The body leaves Bullet and the moving list, if it is in them.
    void Unfile(Rigidbody& body);
    /// The object's placement changed: its bounds are filed again.
    void Refresh(btCollisionObject& object);
    uint32_t GroupOf(const Rigidbody& body) const;
    uint32_t MaskOf(const Rigidbody& body) const;

    // The step (PhysicsStep.cpp)
    /// Places bodies moved by game code and notes what the step starts from; whether any body is awake.
    bool BeforeStep();
    void WritePoses();

    // Contact and trigger callbacks (PhysicsCallbacks.cpp)
    void Deliver(const std::vector<ContactEvent>& events);
    void DeliverTrigger(const ContactEvent& e, const Collider& a, const Collider& b);
    void DeliverCollision(const ContactEvent& e, const Collider& a, const Collider& b);
    /// Calls call(component, self, other) on every live, enabled component of self's object, then of its
    /// body's object when that is another.
    template <class Call>
    void NotifySide(const Handle<Collider>& self, const Handle<Collider>& other, const char* callback,
                    const Call& call);
    template <class Call>
    void NotifyObject(const Handle<GameObject>& target, const char* callback, const Call& call);
    /// What a contact saw: a free body's velocity from before the solver answered it, a kinematic one's as
    /// moved.
    static Vector3 ContactVelocity(const Rigidbody* body);
    /// Where the step's overlap tests saw the collider: its body's pose at the step's start, or its own.
    static Pose PoseAtStep(const Collider& collider);

    // Who meets whom (PhysicsFilter.cpp). Bullet's objects carry their owner in their user index: a static
    // collider or trigger, or a body.
    static constexpr int kColliderObject = 1;
    static constexpr int kBodyObject = 2;
    class LayerFilter;
    static std::unique_ptr<btOverlapFilterCallback> MakeFilter();
    static bool ChildPairAllowed(const btCollisionShape* a, const btCollisionShape* b);
    bool Collides(const Collider& a, const Collider& b) const;

    std::unique_ptr<BulletWorld> bullet_;
    std::unique_ptr<FixedTree> fixed_;
    std::unique_ptr<ContactTracker> contacts_;
    std::vector<ContactEvent> events_;
    std::vector<const btCollisionObject*> candidates_;  // a sweep's broadphase finds, its room kept
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    std::array<uint32_t, 32> masks_;
    std::vector<Handle<Collider>> attachQueue_;
    std::vector<Handle<Rigidbody>> refileQueue_;
    // The round a sync works through and a leaving body's riders: their room kept, so a body taken out or put
    // back in play allocates nothing.
    std::vector<Handle<Collider>> attachBatch_;
    std::vector<Handle<Rigidbody>> refileBatch_;
    std::vector<Collider*> riders_;
    std::vector<TransformWatch*> watchQueue_;
    using WatchMap = std::unordered_map<const Transform*, std::unique_ptr<TransformWatch>>;
    WatchMap watches_;                               // looked up, never iterated
    std::vector<WatchMap::node_type> spareWatches_;  // of transforms that left play: map node and watch kept
    std::vector<Rigidbody*> moving_;  // free and moving kinematic bodies in Bullet, parents first once sorted
    bool movingUnsorted_ = false;
    bool refileEverything_ = false;
    const Transform* writing_ = nullptr;  // the transform whose pose the world is writing back
    uint32_t nextSerial_ = 1;
    float fixedStep_;
};

}  // namespace engine
