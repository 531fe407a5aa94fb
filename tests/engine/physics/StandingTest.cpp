#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/BalancedOrder.h"

namespace {

using engine::Vector3;
using physics_test::Body;
using physics_test::ContactLog;
using physics_test::PhysicsScene;

// What stands still lives in the broadphase's fixed tree, outside Bullet's world: a step never visits it, yet
// pairs, contacts and queries see it as before.

/// A wall of standing bricks (kinematic bodies nothing has moved) under one parent, bricks never meeting
/// bricks.
struct Wall {
    explicit Wall(PhysicsScene& s, int side, const Vector3& at = {0, 0, 0}) {
        s.world().SetLayerCollision(0, 0, false);
        root = &s.scene().CreateObject("wall");
        root->transform().SetPosition(at);
        for (int i = 0; i < side; ++i)
            for (int j = 0; j < side; ++j) {
                auto& brick = s.Sphere("brick" + std::to_string(i) + "," + std::to_string(j), {0, 0, 0},
                                       0.25f, Body::Kinematic);
                brick.transform().SetParent(&root->transform(), false);
                brick.transform().SetLocalPosition(
                    {0.5f * static_cast<float>(i), 0.5f * static_cast<float>(j), 0});
                bricks.push_back(&brick);
            }
    }
    engine::GameObject* root = nullptr;
    std::vector<engine::SphereCollider*> bricks;
};

TEST(StandingObjects, AStepVisitsOnlyWhatMoves) {
    PhysicsScene s;
    Wall wall(s, 8);
    s.Box("floor", {0, -0.5f, 0}, {40, 1, 40});
    auto& ball = s.Sphere("ball", {-5, 2, 0}, 0.3f, Body::Free);
    s.Step();
    EXPECT_EQ(s.world().standingObjectCount(), 65u) << "the bricks and the floor";
    EXPECT_EQ(s.world().steppedObjectCount(), 1u) << "the ball";

    // A brick set free, and one moved as a kinematic body, are in motion from then on; a frozen ball is not.
    auto& freed = s.BodyOf(*wall.bricks[3]);
    freed.gameObject().SetLayer(13);
    freed.SetIsKinematic(false);
    s.BodyOf(*wall.bricks[5]).MovePosition({1, 1, -1});
    s.BodyOf(ball).SetIsKinematic(true);
    s.Step();
    EXPECT_EQ(s.world().standingObjectCount(), 63u + 1u);
    EXPECT_EQ(s.world().steppedObjectCount(), 2u);
}

TEST(StandingObjects, AWallBuiltInAFrameIsFiledByItsEndWithoutAStep) {
    PhysicsScene s;
    s.SetStep(0.001f);  // frames far shorter than the fixed step: no step in the next frame
    Wall wall(s, 4);
    s.Step();
    EXPECT_EQ(s.scene().time().fixedDeltaTime(), 0.02f);
    EXPECT_EQ(s.world().standingObjectCount(), 16u);
    // Filed, and the broadphase finds it: a query needs nothing more.
    const auto hit = s.world().Raycast({0.5f, 0.5f, -5}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, wall.bricks[5]);
}

TEST(StandingObjects, ATriggerMadeAroundARestingBallHearsItAtTheNextStep) {
    // The ball floats awake but still: its bounds never leave its broadphase leaf, so only the filing's own
    // pair search can pair it with a trigger that appears around it.
    PhysicsScene s;
    auto& ball = s.Sphere("ball", {0, 0.3f, 0}, 0.3f, Body::Free);
    s.BodyOf(ball).SetUseGravity(false);
    auto& log = ball.gameObject().AddComponent<ContactLog>();
    s.Step(10);
    ASSERT_FALSE(s.BodyOf(ball).IsSleeping());
    log.events.clear();
    auto& zone = s.Box("zone", {0, 0.3f, 0}, {2, 2, 2});
    zone.SetIsTrigger(true);
    s.Step();
    s.Step();
    EXPECT_EQ(log.events, std::vector<std::string>{"trigger-enter:zone"});
}

TEST(StandingObjects, BallsHitAWallBuiltDuringPlay) {
    PhysicsScene s;
    s.Box("floor", {0, -0.5f, 0}, {40, 1, 40});
    auto& ball = s.Sphere("ball", {1.0f, 1.25f, -3}, 0.3f, Body::Free);
    ball.gameObject().SetLayer(12);
    auto& log = ball.gameObject().AddComponent<ContactLog>();
    s.Step(5);
    Wall wall(s, 6, {0, 0.25f, 0});
    s.BodyOf(ball).SetVelocity({0, 1, 12});
    s.Run(1.0f);
    ASSERT_FALSE(log.events.empty());
    EXPECT_EQ(log.events[0].rfind("enter:brick", 0), 0u) << log.events[0];
}

TEST(StandingObjects, AMovedWallIsFoundWhereItStandsNowAndNotWhereItStood) {
    PhysicsScene s;
    Wall wall(s, 16);
    s.Step();
    ASSERT_TRUE(s.world().Raycast({2, 2, -5}, {0, 0, 1}));
    wall.root->transform().SetPosition({20, 0, 0});
    s.Step();
    EXPECT_FALSE(s.world().Raycast({2, 2, -5}, {0, 0, 1}));
    const auto hit = s.world().Raycast({22, 2, -5}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, wall.bricks[4 * 16 + 4]);
    EXPECT_NEAR(hit->distance, 4.75f, 1e-3f);
    EXPECT_EQ(s.world().standingObjectCount(), 256u);
}

TEST(StandingObjects, ARebuiltTreeTakesRemovalsAndSmallAdditionsAfterwards) {
    // A move of the whole wall builds the tree again; later bricks go and come one by one in the rebuilt
    // tree.
    PhysicsScene s;
    Wall wall(s, 16);
    s.Step();
    wall.root->transform().SetPosition({0, 10, 0});
    s.Step();
    for (int i : {0, 17, 255}) s.scene().DestroyImmediate(&wall.bricks[static_cast<size_t>(i)]->gameObject());
    auto& extra = s.Sphere("extra", {-3, 10, 0}, 0.25f, Body::Kinematic);
    s.Step();
    EXPECT_EQ(s.world().standingObjectCount(), 254u);
    EXPECT_FALSE(s.world().Raycast({0, 10, -5}, {0, 0, 1})) << "brick 0,0 is gone";
    EXPECT_FALSE(s.world().Raycast({0.5f, 10.5f, -5}, {0, 0, 1})) << "brick 1,1 is gone";
    EXPECT_EQ(s.world().Raycast({0.5f, 10, -5}, {0, 0, 1})->collider, wall.bricks[16]);
    EXPECT_EQ(s.world().Raycast({7, 17, -5}, {0, 0, 1})->collider, wall.bricks[14 * 16 + 14]);
    EXPECT_EQ(s.world().Raycast({-3, 10, -5}, {0, 0, 1})->collider, &extra);
}

TEST(StandingObjects, AColliderReParentedFindsTheBodyItRidesOnNow) {
    PhysicsScene s;
    auto& cart = s.Object("cart", {0, 5, 0}, Body::Kinematic);
    auto& post = s.Box("post", {3, 0, 0}, {1, 1, 1});
    auto& wheel = s.Sphere("wheel", {0, 5, 1}, 0.5f);
    wheel.transform().SetParent(&cart.transform(), true);
    auto& brick = s.Sphere("brick", {-3, 0, 0}, 0.25f, Body::Kinematic);  // rides on its own body
    s.Step();
    ASSERT_EQ(post.attachedRigidbody(), nullptr);
    ASSERT_EQ(wheel.attachedRigidbody(), cart.GetComponent<engine::Rigidbody>());
    post.transform().SetParent(&cart.transform(), true);
    wheel.transform().SetParent(nullptr, true);
    brick.transform().SetParent(&cart.transform(), true);
    s.Step();
    EXPECT_EQ(post.attachedRigidbody(), cart.GetComponent<engine::Rigidbody>());
    EXPECT_EQ(wheel.attachedRigidbody(), nullptr);
    EXPECT_EQ(brick.attachedRigidbody(), &s.BodyOf(brick));
    // Each is found where it stands.
    EXPECT_EQ(s.world().Raycast({3, 0, -5}, {0, 0, 1})->collider, &post);
    EXPECT_EQ(s.world().Raycast({0, 5, -5}, {0, 0, 1})->collider, &wheel);
}

TEST(StandingObjects, DestroyedBricksLeaveTheTreeAndTheirPairs) {
    PhysicsScene s;
    Wall wall(s, 4);
    auto& ball = s.Sphere("ball", {0, 0, -0.4f}, 0.3f, Body::Free);  // overlapping brick 0,0 from the start
    ball.gameObject().SetLayer(12);
    s.BodyOf(ball).SetUseGravity(false);
    s.Step();
    s.scene().DestroyImmediate(wall.root);
    s.Step(3);
    EXPECT_EQ(s.world().standingObjectCount(), 0u);
    EXPECT_FALSE(s.world().Raycast({0, 0, -5}, {0, 0, 1}, 100, ~(1u << 12)));
}

TEST(StandingObjects, ALayerMatrixChangeRefilesTheStandingToo) {
    // Filed while balls passed through them, the bricks must take the balls' layer in again: a pair is made
    // only when both sides' filter bits allow it.
    PhysicsScene s;
    Wall wall(s, 3, {0, 0.25f, 0});
    s.world().SetLayerCollision(0, 12, false);
    s.Step();
    s.world().SetLayerCollision(0, 12, true);
    auto& ball = s.Sphere("ball", {0.5f, 3, 0}, 0.3f, Body::Free);
    ball.gameObject().SetLayer(12);
    s.Run(1.0f);
    EXPECT_GT(ball.transform().position().y, 1.0f) << "landed on the wall";
    EXPECT_EQ(s.world().standingObjectCount(), 9u);
}

// The insertion order that keeps the fixed tree balanced: each run's middle along the Z-order curve, breadth
// first.
struct OrderCase {
    const char* name;
    std::vector<Vector3> centres;
    std::vector<uint32_t> expected;
};

class BalancedInsertion : public ::testing::TestWithParam<OrderCase> {};

TEST_P(BalancedInsertion, TakesMiddlesBreadthFirst) {
    const OrderCase& c = GetParam();
    const std::vector<uint32_t> order = engine::BalancedOrder(c.centres);
    EXPECT_EQ(order, c.expected);
    std::vector<uint32_t> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    for (uint32_t i = 0; i < sorted.size(); ++i) EXPECT_EQ(sorted[i], i) << "every box exactly once";
}

std::vector<Vector3> Line(int n, float dx, float dy) {
    std::vector<Vector3> line;
    for (int i = 0; i < n; ++i) line.emplace_back(dx * static_cast<float>(i), dy * static_cast<float>(i), 0);
    return line;
}

INSTANTIATE_TEST_SUITE_P(
    Centres, BalancedInsertion,
    ::testing::Values(
        OrderCase{"nothing", {}, {}}, OrderCase{"one", {{3, 4, 5}}, {0}},
        OrderCase{"seven_in_a_row", Line(7, 1, 0), {3, 1, 5, 0, 2, 4, 6}},
        OrderCase{"a_column_splits_along_y", Line(3, 0, 1), {1, 0, 2}},
        OrderCase{"reversed", {{6, 0, 0}, {5, 0, 0}, {4, 0, 0}, {3, 0, 0}, {2, 0, 0}}, {2, 3, 0, 4, 1}},
        OrderCase{"ties_go_by_index", {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, {1, 0, 2}},
        // A 2 × 2 grid built column by column; the curve runs (0, 0), (1, 0), (0, 1), (1, 1).
        OrderCase{"a_grid", {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}}, {1, 2, 3, 0}},
        // A box far off squeezes the rest into one cell of the curve: they go by index.
        OrderCase{"one_far_off", {{0, 0, 0}, {0.001f, 0, 0}, {0.002f, 0, 0}, {1e6f, 0, 0}}, {2, 1, 3, 0}}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

}  // namespace
