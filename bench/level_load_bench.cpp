#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "app/scene/Brick.h"
#include "app/scene/Tuning.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Texture.h"
#include "game/walls/WallCubeCreator.h"

namespace {

// Loading the biggest wall a level may have: a 64 × 64 picture, every pixel opaque, 4,096 bricks
// (each a body with two colliders, a renderer and the brick's components), the previous wall
// torn down first. Side by side with making and filing the same bodies straight in Bullet.
constexpr int kSide = 64;

void BM_LoadWall64Engine(benchmark::State& state) {
    engine::Scene scene;
    scene.System<engine::PhysicsWorld>().SetLayerCollision(0, 0, false);
    engine::Texture picture(kSide, kSide, engine::Color(0.9f, 0.3f, 0.3f, 1.0f));
    auto& creator = scene.CreateObject("Wall").AddComponent<WallCubeCreator>();
    UseGameBricks(creator);
    creator._texture = &picture;
    for (auto _ : state) {
        creator.CreateWall();
        scene.System<engine::PhysicsWorld>().SyncTransforms();  // filed in Bullet, as the first step would
    }
    state.counters["bricks"] = creator.GetTotalBrickCount();
}
BENCHMARK(BM_LoadWall64Engine)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadWall64RawBullet(benchmark::State& state) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setForceUpdateAllAabbs(false);
    btSphereShape shape(0.125f);
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    for (auto _ : state) {
        for (auto& body : bodies) world.removeRigidBody(body.get());
        bodies.clear();
        for (int i = 0; i < kSide; ++i)
            for (int j = 0; j < kSide; ++j) {
                btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, &shape);
                info.m_startWorldTransform.setOrigin(btVector3(0.25f * i, 0.25f * j, 0));
                bodies.push_back(std::make_unique<btRigidBody>(info));
                bodies.back()->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
                world.addRigidBody(bodies.back().get(), 1, ~1);
            }
    }
    for (auto& body : bodies) world.removeRigidBody(body.get());
}
BENCHMARK(BM_LoadWall64RawBullet)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
