/*
 * Checks the two ways to keep colliders apart, the layer matrix and ignored pairs, and that
 * changes to either take hold while bodies already touch. The balls start exactly on the floor's
 * top at y = 0, so a height well below their radius of 0.5 shows that the floor no longer holds
 * them.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace {

using physics_test::Body;
using physics_test::ContactLog;
using physics_test::PhysicsScene;

TEST(PhysicsLayers, MatrixDecidesWhatTouches) {
    PhysicsScene s;
    s.world().SetLayerCollision(3, 4, false);
    // Asked with the layers swapped: the matrix is symmetric, so one call covers both orders.
    EXPECT_FALSE(s.world().GetLayerCollision(4, 3));
    EXPECT_TRUE(s.world().GetLayerCollision(3, 3));
    auto& floor = s.Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    floor.gameObject().SetLayer(3);
    auto& ball = s.Sphere("ball", {0, 0.5f, 0}, 0.5f, Body::Free);
    ball.gameObject().SetLayer(4);
    s.Run(1.0f);
    EXPECT_LT(ball.transform().position().y, -1.0f);  // fell through
}

TEST(PhysicsLayers, LayerChangeTakesEffectAtOnce) {
    PhysicsScene s;
    s.world().SetLayerCollision(0, 13, false);
    auto& floor = s.Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    auto& ball = s.Sphere("ball", {0, 0.5f, 0}, 0.5f, Body::Free);
    // Only the pair 0 and 13 is switched off, so on layer 0 the ball still rests on the floor.
    s.Run(1.0f);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);  // resting on the floor

    // Queries see the new layer in the same frame.
    EXPECT_TRUE(s.world().Raycast({0, 5, 0}, {0, -1, 0}, 10, 1u << 0));
    ball.gameObject().SetLayer(13);
    // The mask admits layer 0 alone, so the ray passes through the ball and reaches the floor
    // beneath it.
    const auto hit = s.world().Raycast({0, 5, 0}, {0, -1, 0}, 10, 1u << 0);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &floor);
    s.Run(1.0f);
    EXPECT_LT(ball.transform().position().y,
              -1.0f);  // and so does the simulation, though the pair was resting
}

TEST(PhysicsLayers, IgnoredPairPassesThroughUntilRestored) {
    PhysicsScene s;
    auto& floor = s.Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    auto& ball = s.Sphere("ball", {0, 0.5f, 0}, 0.5f, Body::Free);
    auto& other = s.Sphere("other", {3, 0.5f, 0}, 0.5f, Body::Free);
    auto& log = ball.gameObject().AddComponent<ContactLog>();
    s.Run(0.5f);
    ASSERT_EQ(log.events, (std::vector<std::string>{"enter:floor"}));

    s.world().IgnoreCollision(ball, floor);
    EXPECT_TRUE(s.world().IsIgnoringCollision(floor, ball));
    s.Run(0.5f);
    EXPECT_LT(ball.transform().position().y, -0.2f);
    EXPECT_NEAR(other.transform().position().y, 0.5f, 0.02f);  // only that pair
    // The ball is still inside the floor here, so the exit comes from ignoring the pair and not
    // from the shapes parting.
    EXPECT_EQ(log.events, (std::vector<std::string>{"enter:floor", "exit:floor"}));

    s.world().IgnoreCollision(ball, floor, false);
    EXPECT_FALSE(s.world().IsIgnoringCollision(ball, floor));
    // Without speed or gravity the ball stays inside the floor, so restoring the pair finds an
    // overlap to report.
    s.BodyOf(ball).SetVelocity({0, 0, 0});
    s.BodyOf(ball).SetUseGravity(false);
    s.Step(2);
    EXPECT_EQ(log.events.back(), "enter:floor");  // overlapping again: pushed out
}

TEST(PhysicsLayers, IgnoringOneChildOfACompoundKeepsTheOthers) {
    PhysicsScene s;
    auto& floor = s.Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    auto& root = s.Object("cart", {0, 1, 0}, Body::Free);
    auto& left = s.Sphere("left", {-1, 1, 0}, 0.5f);
    auto& right = s.Sphere("right", {1, 1, 0}, 0.5f);
    left.transform().SetParent(&root.transform());
    right.transform().SetParent(&root.transform());
    // Both wheels belong to one body, so the filter has to work per collider. Ignoring the floor
    // for the whole body would drop the right wheel too.
    s.world().IgnoreCollision(left, floor);
    s.Run(2.0f);
    // The right wheel rests on the floor, the left one sinks in: the cart tips left.
    EXPECT_NEAR(right.transform().position().y, 0.5f, 0.1f);
    EXPECT_LT(left.transform().position().y, 0.3f);
}

}  // namespace
