#include "engine/physics/BulletWorld.h"

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletMemory.h"

namespace engine {

namespace {

/// Runs before the parts below are made: the allocator is in place before the first Bullet object.
std::unique_ptr<btDefaultCollisionConfiguration> MakeConfiguration() {
    bullet_memory::Install();
    return std::make_unique<btDefaultCollisionConfiguration>();
}

}  // namespace

BulletWorld::BulletWorld(std::unique_ptr<btOverlapFilterCallback> filter)
    : configuration_(MakeConfiguration()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      sphereBox_(std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>()),
      boxSphere_(std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>()),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      filter_(std::move(filter)),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
    // The pair comes in either order; the swapped creator takes the box first.
    boxSphere_->m_swapped = true;
    dispatcher_->registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, sphereBox_.get());
    dispatcher_->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, boxSphere_.get());
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    // Static and sleeping objects keep their bounds; we refresh them when something moves them (a third off a
    // step).
    world_->setForceUpdateAllAabbs(false);
}

BulletWorld::~BulletWorld() = default;

}  // namespace engine
