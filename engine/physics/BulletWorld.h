#pragma once

#include <memory>

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
struct btDbvtBroadphase;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
struct btCollisionAlgorithmCreateFunc;
struct btOverlapFilterCallback;

namespace engine {

/// Bullet's discrete dynamics world with a dynamic-tree broadphase, and the parts it runs on. Spheres meet
/// boxes through Bullet's closed-form sphere-box test rather than its general convex one: a ball or a
/// standing brick against a loose brick, the ground or a side wall is most of a step's narrow phase, at a
/// seventh of the cost.
class BulletWorld {
public:
    /// The filter decides broadphase pairs (layers and ignored pairs); the world keeps it.
    explicit BulletWorld(std::unique_ptr<btOverlapFilterCallback> filter);
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    btDiscreteDynamicsWorld& world() { return *world_; }
    btCollisionDispatcher& dispatcher() { return *dispatcher_; }
    btDbvtBroadphase& broadphase() { return *broadphase_; }

private:
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btCollisionAlgorithmCreateFunc> sphereBox_, boxSphere_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
};

}  // namespace engine
