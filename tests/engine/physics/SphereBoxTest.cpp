#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "PhysicsFixture.h"
#include "engine/math/Rotation.h"

// Spheres against boxes (balls and standing bricks against loose bricks, the ground and the side walls) have
// a contact test of their own; these hold it to what a player sees: a ball rests on the ground, rolls on it,
// runs down a slope, and bounces off a wall at the speed of a full throw without passing into it.
namespace {

using engine::Vector3;
using physics_test::Body;
using physics_test::ContactLog;
using physics_test::PhysicsScene;

constexpr float kRadius = 0.2f;       // the ball's
constexpr float kThrowSpeed = 18.0f;  // a full throw with the strongest upgrade

// The pair is filed in both orders: a sphere made before the box, and after it.
class SphereBox : public ::testing::TestWithParam<bool> {
protected:
    bool sphereFirst() const { return GetParam(); }
    /// A box and a free sphere, made in the order of the parameter.
    engine::SphereCollider& Make(PhysicsScene& s, const Vector3& boxAt, const Vector3& boxSize,
                                 const Vector3& sphereAt,
                                 const engine::Quaternion& boxRotation = engine::Quaternion(1, 0, 0, 0)) {
        engine::SphereCollider* sphere = nullptr;
        if (sphereFirst()) sphere = &s.Sphere("ball", sphereAt, kRadius, Body::Free);
        engine::BoxCollider& box = s.Box("box", boxAt, boxSize);
        box.transform().SetRotation(boxRotation);
        if (!sphereFirst()) sphere = &s.Sphere("ball", sphereAt, kRadius, Body::Free);
        return *sphere;
    }
};

TEST_P(SphereBox, ABallDroppedOnTheGroundRestsOnItsSurface) {
    PhysicsScene s;
    engine::SphereCollider& ball = Make(s, {0, -0.5f, 0}, {10, 1, 10}, {0.3f, 1.0f, -0.2f});
    auto& log = ball.gameObject().AddComponent<ContactLog>();
    engine::Rigidbody& body = s.BodyOf(ball);
    s.Run(3.0f);
    EXPECT_NEAR(ball.transform().position().y, kRadius, 0.01f) << "neither sinking in nor floating";
    EXPECT_NEAR(ball.transform().position().x, 0.3f, 1e-3f) << "straight down, no sideways push";
    EXPECT_LT(glm::length(body.velocity()), 0.01f);
    EXPECT_EQ(log.events, (std::vector<std::string>{"enter:box"})) << "one contact that lasts";
}

TEST_P(SphereBox, ABallPushedAlongTheGroundRollsWithoutSlipping) {
    PhysicsScene s;
    engine::SphereCollider& ball = Make(s, {0, -0.5f, 0}, {40, 1, 10}, {0, kRadius, 0});
    engine::Rigidbody& body = s.BodyOf(ball);
    body.SetVelocity({3, 0, 0});
    s.Run(1.0f);
    const float vx = body.velocity().x;
    EXPECT_GT(vx, 1.0f) << "friction turns sliding into rolling, it does not stop the ball";
    EXPECT_GT(ball.transform().position().x, 1.5f);
    EXPECT_NEAR(ball.transform().position().y, kRadius, 0.01f);
    // Rolling toward +x turns the ball about -z at v / r.
    EXPECT_NEAR(body.angularVelocity().z, -vx / kRadius, 0.05f * vx / kRadius);
}

TEST_P(SphereBox, ABallOnATurnedBoxRunsDownItsSlope) {
    PhysicsScene s;
    constexpr float kSlope = 0.35f;  // radians, about 20 degrees, down toward +x
    const engine::Quaternion tilt = glm::angleAxis(-kSlope, Vector3(0, 0, 1));
    const Vector3 up = tilt * Vector3(0, 1, 0);
    engine::SphereCollider& ball = Make(s, {0, -0.5f, 0}, {40, 1, 10}, up * (0.5f + kRadius + 0.01f), tilt);
    s.Run(1.0f);
    const Vector3 p = ball.transform().position();
    EXPECT_GT(p.x, 1.0f) << "downhill";
    EXPECT_NEAR(glm::dot(p - Vector3(0, -0.5f, 0), up), 0.5f + kRadius, 0.01f) << "on the slope's surface";
}

TEST_P(SphereBox, AFullThrowBouncesOffAWallWithoutGoingThrough) {
    // A step of a full throw is 0.36 m: from x = 0 the ball stops short of the wall's face with its centre
    // outside, from x = 0.1 its centre lands 0.12 m inside the wall, which must still push it back the way it
    // came.
    for (const float start : {0.0f, 0.1f})
        for (const bool continuous : {false, true}) {
            SCOPED_TRACE(std::string(continuous ? "continuous" : "discrete") + " from " +
                         std::to_string(start));
            PhysicsScene s;
            s.world().SetGravity({0, 0, 0});
            engine::SphereCollider& ball =
                Make(s, {3, 0, 0}, {1, 4, 4}, {start, 0.1f, 0});  // the face at x = 2.5
            ball.SetMaterial({0.6f, 0.4f});
            engine::Rigidbody& body = s.BodyOf(ball);
            if (continuous) body.SetCollisionDetection(engine::CollisionDetection::Continuous);
            body.SetVelocity({kThrowSpeed, 0, 0});
            float deepest = 0.0f;
            for (int i = 0; i < 25; ++i) {
                s.Step();
                deepest = std::max(deepest, ball.transform().position().x + kRadius - 2.5f);
            }
            EXPECT_LT(body.velocity().x, -2.0f) << "back the way it came";
            EXPECT_LT(ball.transform().position().x, 2.5f - kRadius);
            EXPECT_LT(deepest, kThrowSpeed * 0.02f) << "no deeper than one step's travel";
            EXPECT_NEAR(ball.transform().position().y, 0.1f, 1e-3f) << "a head-on hit stays head-on";
        }
}

TEST_P(SphereBox, AFullThrowKnocksALooseBrickAhead) {
    PhysicsScene s;
    s.world().SetGravity({0, 0, 0});
    engine::SphereCollider* ball = nullptr;
    if (sphereFirst()) ball = &s.Sphere("ball", {0, 0.6f, 0}, kRadius, Body::Free);
    // A tall brick hit near its top: the ball meets the box, not a sphere its size would make.
    engine::BoxCollider& brick = s.Box("brick", {1.5f, 0, 0}, {0.5f, 1.6f, 0.5f}, Body::Free);
    if (!sphereFirst()) ball = &s.Sphere("ball", {0, 0.6f, 0}, kRadius, Body::Free);
    s.BodyOf(*ball).SetVelocity({kThrowSpeed, 0, 0});
    s.Run(0.2f);
    EXPECT_GT(s.BodyOf(brick).velocity().x, 1.0f);
    EXPECT_LT(s.BodyOf(brick).angularVelocity().z, -0.5f) << "hit above its middle, it tips away";
    EXPECT_LT(s.BodyOf(*ball).velocity().x, 0.8f * kThrowSpeed) << "the ball gave it some of its speed";
}

INSTANTIATE_TEST_SUITE_P(Order, SphereBox, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "SphereFirst" : "BoxFirst"; });

}  // namespace
