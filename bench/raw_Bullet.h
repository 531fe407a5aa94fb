#pragma once

#include <btBulletDynamicsCommon.h>

// The raw side of the benchmarks: a Bullet world made of Bullet's own parts, as its manual builds one.
namespace raw_bullet {

struct World {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

}  // namespace raw_bullet
