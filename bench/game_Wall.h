#pragma once

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include "app/scene/Brick.h"
#include "app/scene/Tuning.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Texture.h"
#include "game/walls/WallCubeCreator.h"
#include "raw_Bullet.h"

// A level's wall built twice: through the game's own brick template and wall builder, and straight in Bullet with
// the same bodies (static spheres of the brick's radius on the brick's spacing, the floor, one ball resting far off).
namespace wall_bench {

constexpr float kSpacing = tuning::kBrickSpacing;
constexpr float kRadius = 0.5f * tuning::kBrickSpacing;  // the brick's sphere: half a cell
const engine::Vector3 kBallRest{-30.0f, 0.3f, 0.0f};     // far from every wall

/// Our side: the game's bricks from an N × N picture, every pixel opaque, with a camera and a light so that every
/// frame is prepared for drawing as in the game.
struct GameWall {
    engine::Scene scene;
    engine::Texture picture;
    WallCubeCreator* creator = nullptr;

    explicit GameWall(int side) : picture(side, side, engine::Color(0.9f, 0.3f, 0.3f, 1.0f)) {
        scene.time().SetFixedDeltaTime(0.02f);
        engine::PhysicsWorld& world = scene.System<engine::PhysicsWorld>();
        world.SetLayerCollision(0, 0, false);  // as the game: standing bricks never meet each other
        engine::GameObject& camera = scene.CreateObject("Main Camera");
        camera.SetTag("MainCamera");
        camera.transform().SetPosition({0, 8, -20});
        camera.AddComponent<engine::Camera>();
        scene.CreateObject("Sun").AddComponent<engine::Light>();
        engine::GameObject& floor = scene.CreateObject("Floor");
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<engine::BoxCollider>().SetSize({100, 1, 100});
        engine::GameObject& ball = scene.CreateObject("Ball");
        ball.SetLayer(12);
        ball.transform().SetPosition(kBallRest);
        ball.AddComponent<engine::Rigidbody>();
        ball.AddComponent<engine::SphereCollider>().SetRadius(0.3f);
        creator = &scene.CreateObject("Wall").AddComponent<WallCubeCreator>();
        UseGameBricks(*creator);
        creator->_texture = &picture;
    }
    /// Builds the wall (again), stands it on its spot and files it, as a level load does within its frame.
    void Load() {
        creator->CreateWall();
        creator->transform().SetPosition({0, 3, 0});
        scene.System<engine::PhysicsWorld>().SyncTransforms();  // the frame's end
    }
    /// Steps past the load until the ball sleeps: the wall stands and nothing moves.
    void Settle() {
        for (int i = 0; i < 150; ++i) scene.Tick(0.02f);
    }
};

/// The wall sizes the benchmarks compare: a side of 16, 32, 64 and 128 bricks.
inline void WallSides(benchmark::internal::Benchmark* b) { b->Arg(16)->Arg(32)->Arg(64)->Arg(128); }

/// The order a user writes: columns, then rows.
inline std::vector<btVector3> GridCells(int side) {
    std::vector<btVector3> cells;
    cells.reserve(static_cast<size_t>(side) * static_cast<size_t>(side));
    for (int i = 0; i < side; ++i)
        for (int j = 0; j < side; ++j) cells.emplace_back(kSpacing * static_cast<float>(i), kSpacing * static_cast<float>(j), 0);
    return cells;
}

/// The raw side: one Bullet world with Bullet's own parts, the floor and the resting ball; the wall's bricks are
/// static bodies (mass 0) filed with the game's layer rule (bricks never pair with bricks).
struct RawWorld : raw_bullet::World {
    static constexpr int kBrickGroup = 1, kBallGroup = 2, kFloorGroup = 4;
    btSphereShape brickShape{kRadius};
    btBoxShape floorShape{btVector3(50, 0.5f, 50)};
    btSphereShape ballShape{0.3f};
    std::unique_ptr<btRigidBody> floor, ball;
    std::vector<std::unique_ptr<btRigidBody>> bricks;

    RawWorld() {
        world.setGravity(btVector3(0, -9.81f, 0));
        btRigidBody::btRigidBodyConstructionInfo floorInfo(0, nullptr, &floorShape);
        floorInfo.m_startWorldTransform.setOrigin(btVector3(0, -0.5f, 0));
        floor = std::make_unique<btRigidBody>(floorInfo);
        world.addRigidBody(floor.get(), kFloorGroup, -1);
        btVector3 inertia;
        ballShape.calculateLocalInertia(1, inertia);
        btRigidBody::btRigidBodyConstructionInfo ballInfo(1, nullptr, &ballShape, inertia);
        ballInfo.m_startWorldTransform.setOrigin(btVector3(kBallRest.x, kBallRest.y, kBallRest.z));
        ball = std::make_unique<btRigidBody>(ballInfo);
        world.addRigidBody(ball.get(), kBallGroup, -1);
    }
    ~RawWorld() {
        RemoveBricks();
        world.removeRigidBody(ball.get());
        world.removeRigidBody(floor.get());
    }
    btRigidBody& MakeBrick(const btVector3& cell) {
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, &brickShape);
        info.m_startWorldTransform.setOrigin(cell);
        bricks.push_back(std::make_unique<btRigidBody>(info));
        return *bricks.back();
    }
    void AddBrick(btRigidBody& brick) { world.addRigidBody(&brick, kBrickGroup, ~kBrickGroup); }
    /// Takes the bricks out of the world, keeping the bodies.
    void TakeBricksOut() {
        for (auto& brick : bricks) world.removeRigidBody(brick.get());
    }
    void RemoveBricks() {
        for (auto& brick : bricks) world.removeRigidBody(brick.get());
        bricks.clear();
    }
    /// Bullet's pair search over what was filed (the first step's broadphase part).
    void FindPairs() { broadphase.calculateOverlappingPairs(&dispatcher); }
    void Step() { world.stepSimulation(0.02f, 1, 0.02f); }
};

}  // namespace wall_bench
