/*
 * Answers ray, sphere sweep and overlap queries against the colliders in the Bullet world. Each
 * query brings queued scene changes into Bullet first, so results match the transforms as game
 * code left them. A ray keeps its closest accepted hit inside a Bullet callback. A sweep first
 * gathers candidate objects into a shared scratch list, then tests their shapes one at a time and
 * sorts the hits by distance. An overlap is a sweep of zero length, so the three share the same
 * layer and trigger rules.
 */
#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btGjkConvexCast.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

// Queries. A sphere sweep walks the broadphase tree along the segment with bounds grown by the radius, then
// tests each collider exactly: spheres in closed form, other shapes with GJK against the capsule the sweep
// covers. Bullet's own convex sweep would miss colliders the sphere overlaps at its start.

namespace engine {

namespace {

// The path of a sphere's centre. Distances along it are plain dot products, which hold only while
// direction is a unit vector. A length of 0 is valid and means a sphere standing still; direction
// must still be a unit vector then, as it serves as a fallback normal.
struct Segment {
    btVector3 from;
    btVector3 direction;  // unit
    btScalar length;
    btScalar radius;
};

// Repeated for the single collider after the proxy test, because one proxy can stand for a body
// with several colliders on different layers.
bool Accepts(const Collider& c, uint32_t layerMask, QueryTriggers triggers) {
    return (layerMask & (1u << c.gameObject().layer())) &&
           (triggers == QueryTriggers::Collide || !c.isTrigger());
}

bool ProxyAccepts(const btBroadphaseProxy* proxy, uint32_t layerMask, QueryTriggers triggers) {
    if (!(static_cast<uint32_t>(proxy->m_collisionFilterGroup) & layerMask)) return false;
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // Triggers are filed with the no-contact-response flag, so they can be dropped here without
    // looking up their collider.
    return triggers == QueryTriggers::Collide || object->hasContactResponse();
}

using ColliderLookup = Collider* (*)(const btCollisionObject* object, int childIndex);

struct ClosestRay final : btCollisionWorld::RayResultCallback {
    ClosestRay(ColliderLookup lookup, uint32_t mask, QueryTriggers t)
        : colliderOf(lookup), layerMask(mask), triggers(t) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ProxyAccepts(proxy, layerMask, triggers);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // For a compound, Bullet reports the child's index in the triangle field. With no shape
        // info, -1 stands for the object as a whole.
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = colliderOf(result.m_collisionObject, child);
        // Returning the old fraction leaves the ray at its present length, so a rejected collider
        // does not hide an accepted one behind it.
        if (!c || !Accepts(*c, layerMask, triggers) || result.m_hitFraction >= m_closestHitFraction)
            return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        collider = c;
        normal = normalInWorldSpace
                     ? result.m_hitNormalLocal
                     : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return m_closestHitFraction;
    }

    ColliderLookup colliderOf;
    uint32_t layerMask;
    QueryTriggers triggers;
    Collider* collider = nullptr;
    btVector3 normal{0, 0, 0};
};

struct Candidates final : btBroadphaseRayCallback {
    Candidates(const Segment& s, uint32_t mask, QueryTriggers t, std::vector<const btCollisionObject*>& found)
        : layerMask(mask), triggers(t), objects(found) {
        objects.clear();
        for (int i = 0; i < 3; ++i) {
            // The tree's slab test multiplies by these inverses, so a zero component gets a huge
            // value in place of a division by zero. Direction (0, 0, -1) gives a z inverse of -1
            // and signs 0, 0, 1.
            m_rayDirectionInverse[i] = s.direction[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / s.direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = s.length;
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (ProxyAccepts(proxy, layerMask, triggers))
            objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }

    uint32_t layerMask;
    QueryTriggers triggers;
    std::vector<const btCollisionObject*>& objects;
};

// The sphere moving along the segment against a ball: when it first touches it, in closed form.
bool SweepSphere(const Segment& s, const btVector3& center, btScalar radius, RaycastHit& hit) {
    // Adding the radii turns the problem into a point moving towards a larger ball.
    const btScalar reach = s.radius + radius;
    const btVector3 toCenter = center - s.from;
    const btScalar along = toCenter.dot(s.direction);
    const btScalar nearest = std::clamp(along, btScalar(0), s.length);
    // Measures from the point of the path nearest the ball's centre, clamped to both ends, so a
    // ball behind the start or past the end counts only if that end is within reach.
    if ((s.from + s.direction * nearest - center).length2() > reach * reach) return false;
    const btScalar startDistance2 = toCenter.length2();
    btVector3 normal;
    // Already touching at the start: distance 0. If the centres coincide there is no direction
    // between them, so the normal points back along the sweep.
    if (startDistance2 <= reach * reach) {
        hit.distance = 0;
        normal = startDistance2 > SIMD_EPSILON ? -toCenter / std::sqrt(startDistance2) : -s.direction;
    } else {
        // Steps back from the closest approach by half the chord. With both radii 0.5 and the ball
        // 5 ahead on a line of length 10, reach is 1 and along is 5, so the distance is 5 - sqrt(1
        // - (25 - 25)) = 4 and the point lies at 4.5, on the ball's surface.
        hit.distance = along - std::sqrt(reach * reach - (startDistance2 - along * along));
        normal = (s.from + s.direction * hit.distance - center).normalized();
    }
    hit.normal = FromBullet(normal);
    hit.point = FromBullet(center + normal * radius);
    return true;
}

// Any other convex shape: GJK against the swept capsule, then the touching distance by a sphere cast.
bool SweepConvex(const Segment& s, const btConvexShape& shape, const btTransform& placement,
                 RaycastHit& hit) {
    auto closest = [&](const btConvexShape& probe, const btTransform& probePlacement,
                       btPointCollector& result) {
        btVoronoiSimplexSolver simplex;
        btGjkEpaPenetrationDepthSolver penetration;
        btGjkPairDetector gjk(&probe, &shape, &simplex, &penetration);
        btGjkPairDetector::ClosestPointInput input;
        input.m_transformA = probePlacement;
        input.m_transformB = placement;
        gjk.getClosestPoints(input, result, nullptr);
        // A positive distance means a gap; zero or less means touching or overlapping, which is
        // what both callers ask for.
        return result.m_hasResult && result.m_distance <= 0;
    };
    const btSphereShape ball(s.radius);
    const btTransform start(btQuaternion::getIdentity(), s.from);
    btPointCollector atStart;
    // The start is tested before the cast, so a sphere that begins in contact reports distance 0
    // with the contact found there.
    if (closest(ball, start, atStart)) {
        hit.distance = 0;
        hit.point = FromBullet(atStart.m_pointInWorld);
        hit.normal = FromBullet(atStart.m_normalOnBInWorld);
        return true;
    }
    if (s.length <= 0) return false;
    // The second argument is the distance between the cap centres. Placed at the middle of the
    // path, the caps sit on its ends: a length of 4 puts the capsule's centre at 2 and the cap
    // centres at 0 and 4.
    const btCapsuleShape capsule(s.radius, s.length);  // along its y axis
    // Copies, because shortestArcQuatNormalize2 normalizes its arguments in place.
    btVector3 up(0, 1, 0), along = s.direction;
    const btQuaternion turn = shortestArcQuatNormalize2(up, along);
    btPointCollector swept;
    // The capsule covers the whole path, so if it does not touch, no position along the way does.
    // After this line a hit is certain, and the cast below only places it.
    if (!closest(capsule, btTransform(turn, s.from + s.direction * (s.length / 2)), swept)) return false;

    btVoronoiSimplexSolver simplex;
    btGjkConvexCast cast(&ball, &shape, &simplex);
    btConvexCast::CastResult result;
    const btTransform end(btQuaternion::getIdentity(), s.from + s.direction * s.length);
    // The shape's placement is given twice because it stands still while the ball moves. The
    // fraction runs from 0 to 1 over the path, so 0.25 of a length of 8 is a distance of 2.
    if (cast.calcTimeOfImpact(start, end, placement, placement, result)) {
        hit.distance = result.m_fraction * s.length;
        hit.point = FromBullet(result.m_hitPoint);
        hit.normal = FromBullet(result.m_normal.length2() > SIMD_EPSILON ? result.m_normal.normalized()
                                                                         : -s.direction);
    } else {  // the cast can slip past a graze that GJK saw: place it where the capsule touched
        // Projects the contact point onto the path and clamps it: on a length of 10, a point 10.3
        // along, under the end cap, reports 10.
        hit.distance = std::clamp((swept.m_pointInWorld - s.from).dot(s.direction), btScalar(0), s.length);
        hit.point = FromBullet(swept.m_pointInWorld);
        hit.normal = FromBullet(swept.m_normalOnBInWorld);
    }
    return true;
}

bool Sweep(const Segment& s, const btCollisionShape& shape, const btTransform& placement, RaycastHit& hit) {
    // A ball looks the same at any rotation, so only the origin of its placement is needed.
    if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE)
        return SweepSphere(s, placement.getOrigin(), static_cast<const btSphereShape&>(shape).getRadius(),
                           hit);
    if (!shape.isConvex()) return false;
    return SweepConvex(s, static_cast<const btConvexShape&>(shape), placement, hit);
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction,
                                                float maxDistance, uint32_t layerMask,
                                                QueryTriggers triggers) {
    // A zero direction cannot be normalized. The negated comparison also turns away a NaN
    // distance, which a plain maxDistance <= 0 would let through.
    if (direction == Vector3(0.0f) || !(maxDistance > 0)) return std::nullopt;
    SyncTransforms();
    // The cap keeps the end point finite when the caller passes infinity. The fraction must be
    // scaled by this length, not by maxDistance.
    const float length = std::min(maxDistance, kMaxQueryDistance);
    const btVector3 from = ToBullet(origin);
    const btVector3 to = from + ToBullet(glm::normalize(direction)) * length;
    ClosestRay callback(&PhysicsWorld::ColliderOf, layerMask, triggers);
    bullet_->world().rayTest(from, to, callback);
    if (!callback.collider) return std::nullopt;
    RaycastHit hit;
    hit.collider = callback.collider;
    hit.distance = callback.m_closestHitFraction * length;
    hit.point = FromBullet(from.lerp(to, callback.m_closestHitFraction));
    hit.normal = FromBullet(callback.normal.normalized());
    return hit;
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(const Vector3& origin, float radius,
                                                    const Vector3& direction, float maxDistance,
                                                    uint32_t layerMask, QueryTriggers triggers) {
    std::vector<RaycastHit> hits;
    SphereCastAll(hits, origin, radius, direction, maxDistance, layerMask, triggers);
    return hits;
}

void PhysicsWorld::SphereCastAll(std::vector<RaycastHit>& hits, const Vector3& origin, float radius,
                                 const Vector3& direction, float maxDistance, uint32_t layerMask,
                                 QueryTriggers triggers) {
    SyncTransforms();
    // Without a direction or a distance the sphere stays where it is. Segment still needs a unit
    // direction, so z stands in for it.
    const bool moving = direction != Vector3(0.0f) && maxDistance > 0;
    const Segment s{ToBullet(origin), moving ? ToBullet(glm::normalize(direction)) : btVector3(0, 0, 1),
                    moving ? std::min(maxDistance, kMaxQueryDistance) : 0.0f, std::max(radius, 0.0f)};
    const btVector3 grow(s.radius, s.radius, s.radius);
    // Clears and refills candidates_, a member reused between queries, so its contents last only
    // until the next sweep.
    Candidates candidates(s, layerMask, triggers, candidates_);
    // A path of zero length has no ray to walk, so the box around the sphere is looked up instead.
    if (s.length > 0)
        bullet_->broadphase().rayTest(s.from, s.from + s.direction * s.length, candidates, -grow, grow);
    else
        bullet_->broadphase().aabbTest(s.from - grow, s.from + grow, candidates);

    // The caller's vector is replaced, not appended to, and its capacity is kept for the next
    // call.
    hits.clear();
    auto test = [&](Collider* c, const btCollisionShape& shape, const btTransform& placement) {
        RaycastHit hit;
        if (!c || !Accepts(*c, layerMask, triggers) || !Sweep(s, shape, placement, hit)) return;
        hit.collider = c;
        hits.push_back(hit);
    };
    for (const btCollisionObject* object : candidates.objects) {
        const btCollisionShape& shape = *object->getCollisionShape();
        if (!shape.isCompound()) {
            test(ColliderOf(object, -1), shape, object->getWorldTransform());
            continue;
        }
        const auto& compound = static_cast<const btCompoundShape&>(shape);
        // The child index doubles as the index into the body's solids, so the compound's children
        // and that list must stay in the same order.
        for (int i = 0; i < compound.getNumChildShapes(); ++i)
            test(ColliderOf(object, i), *compound.getChildShape(i),
                 object->getWorldTransform() * compound.getChildTransform(i));
    }
    // Colliders touched at the start tie at distance 0; the serial breaks the tie, so the order
    // does not depend on how the broadphase walked its tree.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance != b.distance ? a.distance < b.distance
                                        : a.collider->binding().serial < b.collider->binding().serial;
    });
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, uint32_t layerMask,
                                                   QueryTriggers triggers) {
    std::vector<Collider*> colliders;
    // With no direction the hits all have distance 0, so the colliders come out in serial order.
    for (const RaycastHit& hit : SphereCastAll(center, radius, Vector3(0.0f), 0.0f, layerMask, triggers))
        colliders.push_back(hit.collider);
    return colliders;
}

}  // namespace engine
