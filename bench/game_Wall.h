#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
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
#include "game/walls/WallCube.h"
#include "game/walls/WallCubeCreator.h"
#include "raw_Bullet.h"

// A level's wall built twice: through the game's own brick template and wall builder, and straight in Bullet
// with the same bodies (static spheres of the brick's radius on the brick's spacing, the floor, one ball
// resting far off).
namespace wall_bench {

constexpr float kSpacing = tuning::kBrickSpacing;
constexpr float kRadius = 0.5f * tuning::kBrickSpacing;  // the brick's sphere: half a cell
const engine::Vector3 kBallRest{-30.0f, 0.3f, 0.0f};     // far from every wall

/// Our side: the game's bricks from an N × N picture, every pixel opaque, with a camera and a light so that
/// every frame is prepared for drawing as in the game.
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
inline void WallSides(benchmark::internal::Benchmark* b) {
    b->Arg(16)->Arg(32)->Arg(64)->Arg(128);
}

/// What a side's wall holds at the end of a benchmark: how many brick bodies, and a checksum of their poses.
/// Every side of a comparison is held to the game's own wall (WallOf), so a side that skipped or misplaced
/// bricks fails.
struct Tally {
    size_t bodies = 0;
    double poses = 0.0;
    void Add(const btTransform& pose) {
        const btVector3& p = pose.getOrigin();
        const btQuaternion q = pose.getRotation();
        ++bodies;
        poses += p.x() + 3.0 * p.y() + 7.0 * p.z() + 0.01 * p.x() * p.y() + 11.0 * q.x() + 13.0 * q.y() +
                 17.0 * q.z() + 19.0 * std::abs(q.w());
    }
};

/// Our side's tally: the bricks filed in the physics world (every standing object but the floor) and their
/// bodies' poses.
inline Tally TallyOf(GameWall& wall) {
    wall.scene.System<engine::PhysicsWorld>().SyncTransforms();
    Tally tally;
    for (WallCube* cube : wall.scene.FindObjectsOfType<WallCube>()) {
        const engine::Vector3 p = cube->_rigidbody->position();
        const engine::Quaternion q = cube->_rigidbody->rotation();
        tally.Add(btTransform(btQuaternion(q.x, q.y, q.z, q.w), btVector3(p.x, p.y, p.z)));
    }
    // A brick not filed, or filed twice, spoils the tally.
    if (wall.scene.System<engine::PhysicsWorld>().standingObjectCount() != tally.bodies + 1)
        tally.poses = std::nan("");
    return tally;
}

/// Where the game's bricks of an N × N wall stand once loaded, in the order a user writes (columns, then
/// rows): the cells every raw side builds.
inline const std::vector<btVector3>& GridCells(int side) {
    static std::map<int, std::vector<btVector3>> made;
    auto& cells = made[side];
    if (!cells.empty()) return cells;
    GameWall wall(side);
    wall.Load();
    for (WallCube* cube : wall.scene.FindObjectsOfType<WallCube>()) {
        const engine::Vector3 p = cube->_rigidbody->position();
        cells.emplace_back(p.x, p.y, p.z);
    }
    std::sort(cells.begin(), cells.end(), [](const btVector3& a, const btVector3& b) {
        return a.x() != b.x() ? a.x() < b.x() : a.y() < b.y();
    });
    return cells;
}

/// The tally every side of an N × N wall must end with: the game's bricks where the game stands them.
inline Tally WallOf(int side) {
    Tally tally;
    for (const btVector3& cell : GridCells(side)) tally.Add(btTransform(btQuaternion::getIdentity(), cell));
    return tally;
}

/// Fails the benchmark unless the side ended with the game's wall.
inline void CheckSameWall(benchmark::State& state, const Tally& ended) {
    const Tally expected = WallOf(static_cast<int>(state.range(0)));
    if (ended.bodies != expected.bodies ||
        !(std::abs(ended.poses - expected.poses) <= 1e-9 * (1.0 + std::abs(expected.poses))))
        state.SkipWithError(("ended with " + std::to_string(ended.bodies) + " bodies (pose sum " +
                             std::to_string(ended.poses) + "), not the wall's " +
                             std::to_string(expected.bodies) + " (" + std::to_string(expected.poses) + ")")
                                .c_str());
}

/// The raw side: one Bullet world with Bullet's own parts, the floor and the resting ball; the wall's bricks
/// are static bodies (mass 0) filed with the game's layer rule (bricks never pair with bricks).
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
    Tally TallyBricks() const {
        Tally tally;
        for (const auto& brick : bricks)
            if (brick->isInWorld()) tally.Add(brick->getWorldTransform());
        return tally;
    }
    /// Bullet's pair search over what was filed (the first step's broadphase part).
    void FindPairs() { broadphase.calculateOverlappingPairs(&dispatcher); }
    void Step() { world.stepSimulation(0.02f, 1, 0.02f); }
};

/// The wall as one static body: a compound shape whose children all share the one sphere, one child per
/// brick. A fresh build makes the shape and the body anew; a re-placed one moves the children of the kept
/// shape.
struct CompoundWall {
    RawWorld& raw;
    std::unique_ptr<btCompoundShape> shape;
    std::unique_ptr<btRigidBody> body;

    explicit CompoundWall(RawWorld& raw) : raw(raw) {}
    ~CompoundWall() { Remove(); }
    void Remove() {
        if (body) raw.world.removeRigidBody(body.get());
        body.reset();
        shape.reset();
    }
    void Build(const std::vector<btVector3>& cells) {
        Remove();
        shape = std::make_unique<btCompoundShape>(true, static_cast<int>(cells.size()));
        btTransform child = btTransform::getIdentity();
        for (const btVector3& cell : cells) {
            child.setOrigin(cell);
            shape->addChildShape(child, &raw.brickShape);
        }
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape.get());
        body = std::make_unique<btRigidBody>(info);
        raw.AddBrick(*body);
        raw.FindPairs();
    }
    /// The same number of bricks, placed where the cells say.
    void Replace(const std::vector<btVector3>& cells) {
        raw.world.removeRigidBody(body.get());
        btTransform child = btTransform::getIdentity();
        for (int i = 0; i < shape->getNumChildShapes(); ++i) {
            child.setOrigin(cells[static_cast<size_t>(i)]);
            shape->updateChildTransform(i, child, false);
        }
        shape->recalculateLocalAabb();
        raw.AddBrick(*body);
        raw.FindPairs();
    }
    Tally TallyBricks() const {
        Tally tally;
        if (!body || !body->isInWorld()) return tally;
        for (int i = 0; i < shape->getNumChildShapes(); ++i)
            tally.Add(body->getWorldTransform() * shape->getChildTransform(i));
        return tally;
    }
};

/// The bricks as static objects kept out of the dynamics world: made as collision objects and filed in the
/// broadphase alone, so no step of the world visits them, while the pair search, the contacts and the queries
/// still find them. Filed in a balanced order with the pair search deferred to one pass.
struct BroadphaseWall {
    RawWorld& raw;
    std::vector<std::unique_ptr<btCollisionObject>> objects;

    explicit BroadphaseWall(RawWorld& raw) : raw(raw) { raw.broadphase.m_deferedcollide = true; }
    ~BroadphaseWall() { Remove(); }
    void Remove() {
        for (auto& object : objects) Unfile(*object);
        objects.clear();
    }
    void Build(const std::vector<btVector3>& cells, const std::vector<uint32_t>& order) {
        Remove();
        objects.reserve(order.size());
        for (uint32_t i : order) {
            objects.push_back(std::make_unique<btCollisionObject>());
            btCollisionObject& object = *objects.back();
            object.setCollisionShape(&raw.brickShape);
            object.getWorldTransform().setOrigin(cells[i]);
            File(object);
        }
        raw.FindPairs();
    }
    void Replace(const std::vector<btVector3>& cells, const std::vector<uint32_t>& order) {
        for (auto& object : objects) Unfile(*object);
        for (size_t k = 0; k < order.size(); ++k) {
            objects[k]->getWorldTransform().setOrigin(cells[order[k]]);
            File(*objects[k]);
        }
        raw.FindPairs();
    }
    void File(btCollisionObject& object) {
        btVector3 min, max;
        object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
        object.setBroadphaseHandle(raw.broadphase.createProxy(min, max, SPHERE_SHAPE_PROXYTYPE, &object,
                                                              RawWorld::kBrickGroup, ~RawWorld::kBrickGroup,
                                                              &raw.dispatcher));
    }
    void Unfile(btCollisionObject& object) {
        btBroadphaseProxy* proxy = object.getBroadphaseHandle();
        if (!proxy) return;
        raw.broadphase.getOverlappingPairCache()->cleanProxyFromPairs(proxy, &raw.dispatcher);
        raw.broadphase.destroyProxy(proxy, &raw.dispatcher);
        object.setBroadphaseHandle(nullptr);
    }
    Tally TallyBricks() const {
        Tally tally;
        for (const auto& object : objects)
            if (object->getBroadphaseHandle()) tally.Add(object->getWorldTransform());
        return tally;
    }
};

}  // namespace wall_bench
