#pragma once

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "raw_Bullet.h"

// The game's worst case, built twice: through our components, and straight in Bullet with the same bodies,
// layers and settings. A 64 × 64 wall of standing bricks (radius 0.25, spacing 0.5) on layer 0, 200 loose
// bricks falling on layer 13 in front of it, 2 balls on layer 12 thrown at it, a floor.
namespace physics_bench {

/// What the loose bricks are. The game's are spheres, like the standing bricks they were (only a wide brick
/// is a box). Boxes of the same size pile up on each other and rest on four points each: a costlier narrow
/// phase and solver.
enum class Loose { Boxes, Spheres };

constexpr int kWallSide = 64;
constexpr float kSpacing = 0.5f;
constexpr float kBrickRadius = 0.25f;
constexpr int kLoose = 200;
constexpr int kBalls = 2;
constexpr int kWallLayer = 0, kLooseLayer = 13, kBallLayer = 12;

inline engine::Vector3 BrickPosition(int i, int j) {
    return {kSpacing * static_cast<float>(i), kBrickRadius + kSpacing * static_cast<float>(j), 0.0f};
}
inline engine::Vector3 LoosePosition(int k) {
    return {2.0f + 0.6f * static_cast<float>(k % 20), 4.0f + 0.6f * static_cast<float>(k / 20), 1.5f};
}
inline engine::Vector3 BallPosition(int k) {
    return {10.0f + 8.0f * static_cast<float>(k), 6.0f, -4.0f};
}
inline const engine::Vector3 kBallVelocity{0.0f, 2.0f, 14.0f};

/// Our side: scene objects with Rigidbody and colliders, like the game's brick template.
struct EngineWall {
    engine::Scene scene;
    // Filled column by column: brick (i, j) is at i * kWallSide + j, so (2, 3) is at 131.
    std::vector<engine::Rigidbody*> bricks;

    /// Settled: built and stepped once, as the game does at load.
    explicit EngineWall(bool settle = true, Loose looseBricks = Loose::Boxes) {
        engine::PhysicsWorld& world = scene.System<engine::PhysicsWorld>();
        world.SetLayerCollision(kWallLayer, kWallLayer, false);
        engine::GameObject& floor = scene.CreateObject("floor");
        floor.transform().SetPosition({16, -0.5f, 0});
        floor.AddComponent<engine::BoxCollider>().SetSize({80, 1, 80});
        engine::GameObject& wall = scene.CreateObject("wall");
        for (int i = 0; i < kWallSide; ++i)
            for (int j = 0; j < kWallSide; ++j) {
                engine::GameObject& brick = scene.CreateObject("brick", &wall.transform());
                brick.transform().SetLocalPosition(BrickPosition(i, j));
                auto& body = brick.AddComponent<engine::Rigidbody>();
                body.SetIsKinematic(true);
                brick.AddComponent<engine::SphereCollider>().SetRadius(kBrickRadius);
                bricks.push_back(&body);
            }
        for (int k = 0; k < kLoose; ++k) {
            engine::GameObject& loose = scene.CreateObject("loose");
            loose.SetLayer(kLooseLayer);
            loose.transform().SetPosition(LoosePosition(k));
            loose.AddComponent<engine::Rigidbody>();
            if (looseBricks == Loose::Spheres)
                loose.AddComponent<engine::SphereCollider>().SetRadius(kBrickRadius);
            else
                loose.AddComponent<engine::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
        }
        for (int k = 0; k < kBalls; ++k) {
            engine::GameObject& ball = scene.CreateObject("ball");
            ball.SetLayer(kBallLayer);
            ball.transform().SetPosition(BallPosition(k));
            auto& body = ball.AddComponent<engine::Rigidbody>();
            ball.AddComponent<engine::SphereCollider>().SetRadius(0.3f);
            body.SetVelocity(kBallVelocity);
        }
        if (settle) scene.Tick(0.02f);  // the costly first step
    }
};

/// The raw side: the same bodies straight in Bullet.
struct RawWall : raw_bullet::World {
    btSphereShape brickShape{kBrickRadius};
    // Bullet takes half extents, so 0.25 here matches a size of 0.5 on the engine side.
    btBoxShape looseShape{btVector3(0.25f, 0.25f, 0.25f)};
    btSphereShape ballShape{0.3f};
    btBoxShape floorShape{btVector3(40, 0.5f, 40)};
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<btRigidBody*> bricks;
    int masks[32];

    explicit RawWall(Loose looseBricks = Loose::Boxes) {
        for (int& m : masks) m = -1;
        masks[kWallLayer] &= ~(1 << kWallLayer);
        world.setForceUpdateAllAabbs(false);
        world.setGravity(btVector3(0, -9.81f, 0));
        Add(floorShape, 0, {16, -0.5f, 0}, kWallLayer);
        for (int i = 0; i < kWallSide; ++i)
            for (int j = 0; j < kWallSide; ++j)
                bricks.push_back(&Add(brickShape, 0, BrickPosition(i, j), kWallLayer));
        // Loose spheres share the standing bricks' shape, as a Bullet user would.
        btCollisionShape& looseBrick =
            looseBricks == Loose::Spheres ? static_cast<btCollisionShape&>(brickShape) : looseShape;
        for (int k = 0; k < kLoose; ++k) Add(looseBrick, 1, LoosePosition(k), kLooseLayer);
        for (int k = 0; k < kBalls; ++k)
            Add(ballShape, 1, BallPosition(k), kBallLayer)
                .setLinearVelocity(btVector3(kBallVelocity.x, kBallVelocity.y, kBallVelocity.z));
        world.stepSimulation(0.02f, 0, 0.02f);
    }

    // Mass 0 makes a static body, which needs no inertia. The returned reference stays valid as
    // the vector grows, because the vector holds pointers.
    btRigidBody& Add(btCollisionShape& shape, float mass, const engine::Vector3& p, int layer) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape.calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
        info.m_startWorldTransform.setOrigin(btVector3(p.x, p.y, p.z));
        bodies.push_back(std::make_unique<btRigidBody>(info));
        world.addRigidBody(bodies.back().get(), 1 << layer, masks[layer]);
        return *bodies.back();
    }
    ~RawWall() {
        // Bodies must leave the world while both still exist; the members go next, and the base's
        // world last.
        for (auto& body : bodies) world.removeRigidBody(body.get());
    }
};

}  // namespace physics_bench
