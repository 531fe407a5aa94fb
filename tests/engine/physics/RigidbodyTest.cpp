/*
 * Builds small physics scenes, steps them, and compares positions and velocities with values
 * worked out by hand, mostly from the fixed step and gravity below. Each test owns its
 * PhysicsScene, adds colliders to it and reaches their bodies through BodyOf. Settings and pushes
 * come first, then Step or Run, then the reads; where a read follows a push with no step between,
 * the push itself must take effect at once. The force modes share one parameterised test, fed by a
 * table of ForceCase rows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "PhysicsFixture.h"

namespace {

using engine::ForceMode;
using engine::Vector3;
using physics_test::Body;
using physics_test::PhysicsScene;

// The scenes here are never given this value: the expected numbers hold only while it equals the
// fixed step the fixture runs at.
constexpr float kStep = 0.02f;
constexpr float kG = 9.81f;

TEST(PhysicsRigidbody, DroppedSphereFollowsTheStepwiseFreeFall) {
    PhysicsScene s;
    auto& ball = s.Sphere("ball", {0, 10, 0}, 0.5f, Body::Free);
    for (int n = 1; n <= 50; ++n) {
        s.Step();
        // One Bullet step per fixed step, velocity first: y_n = y0 − g·dt²·n(n+1)/2 (t² + t·dt over 2).
        const float expected = 10.0f - kG * kStep * kStep * static_cast<float>(n * (n + 1)) / 2.0f;
        // After 50 steps the fall is 9.81 · 0.0004 · 1275 = 5.003, where the continuous g·t²/2
        // would give 4.905. The tolerance is far smaller than that gap, so a change in integration
        // order fails here.
        ASSERT_NEAR(ball.transform().position().y, expected, 1e-4f) << "after step " << n;
    }
    EXPECT_NEAR(s.BodyOf(ball).velocity().y, -kG * 50 * kStep, 1e-4f);
}

// One row of the mode table. For the push of 2 on mass 4, Impulse gives 2 / 4 = 0.5 and Force
// gives 0.5 · 0.02 = 0.01, while VelocityChange ignores the mass and gives 2.
struct ForceCase {
    ForceMode mode;
    float mass;
    float expectedVelocityChange;  // for a push of 2 along x, after one step
};
std::string ModeName(ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            return "Force";
        case ForceMode::Acceleration:
            return "Acceleration";
        case ForceMode::Impulse:
            return "Impulse";
        case ForceMode::VelocityChange:
            return "VelocityChange";
    }
    // Reached only by a value outside the cases above. With no default label, compilers that warn
    // about unhandled enumerators can point out a newly added mode.
    return "UnknownMode";
}
// Becomes part of the test's name, such as ImpulseOn4Kg, so it must be unique and free of
// punctuation. The cast drops fractions: masses 1.2 and 1.7 under one mode would clash.
std::string CaseName(const ForceCase& c) {
    return ModeName(c.mode) + "On" + std::to_string(static_cast<int>(c.mass)) + "Kg";
}
// GoogleTest finds this by argument-dependent lookup, so it has to stay in ForceCase's namespace;
// otherwise failures print the parameter as raw bytes.
void PrintTo(const ForceCase& c, std::ostream* os) {
    *os << CaseName(c);
}

class PhysicsForceModes : public testing::TestWithParam<ForceCase> {};

TEST_P(PhysicsForceModes, ChangeVelocityAsTheirModeSays) {
    const ForceCase c = GetParam();
    PhysicsScene s;
    auto& ball = s.Sphere("ball", {0, 0, 0}, 0.5f, Body::Free);
    auto& body = s.BodyOf(ball);
    // Without gravity or an earlier velocity, what the body has after the step is the push's own
    // contribution.
    body.SetUseGravity(false);
    body.SetMass(c.mass);
    body.SetAngularDrag(0);
    body.AddForce({2, 0, 0}, c.mode);
    s.Step();
    EXPECT_NEAR(body.velocity().x, c.expectedVelocityChange, 1e-5f);
}

// Mass 4 separates the modes that divide by mass from those that do not. Acceleration on mass 1
// would expect the same 0.04 as Force on mass 1, so it could not tell the two apart.
INSTANTIATE_TEST_SUITE_P(
    PhysicsTwoMasses, PhysicsForceModes,
    testing::Values(ForceCase{ForceMode::Impulse, 1, 2}, ForceCase{ForceMode::Impulse, 4, 0.5f},
                    ForceCase{ForceMode::VelocityChange, 1, 2}, ForceCase{ForceMode::VelocityChange, 4, 2},
                    ForceCase{ForceMode::Force, 1, 2 * kStep}, ForceCase{ForceMode::Force, 4, 0.5f * kStep},
                    ForceCase{ForceMode::Acceleration, 4, 2 * kStep}),
    [](const testing::TestParamInfo<ForceCase>& info) { return CaseName(info.param); });

TEST(PhysicsRigidbody, TorqueModesTurnTheBody) {
    PhysicsScene s;
    auto& ball = s.Sphere("ball", {0, 0, 0}, 0.5f, Body::Free);
    auto& body = s.BodyOf(ball);
    body.SetUseGravity(false);
    body.SetAngularDrag(0);
    body.AddTorque({0, 0, 3}, ForceMode::VelocityChange);
    s.Step();
    EXPECT_NEAR(body.angularVelocity().z, 3.0f, 1e-5f);
    // A unit ball of mass 1 has inertia 0.4·m·r² = 0.1: an impulse of 0.1 adds 1 rad/s.
    body.AddTorque({0, 0, 0.1f}, ForceMode::Impulse);
    // No step runs between the impulse and this read, so AddTorque must show in angularVelocity
    // immediately, on top of the 3 already there.
    EXPECT_NEAR(body.angularVelocity().z, 4.0f, 1e-4f);
}

TEST(PhysicsRigidbody, DragDividesVelocityEachStep) {
    PhysicsScene s;
    auto& ball = s.Sphere("ball", {0, 0, 0}, 0.5f, Body::Free);
    auto& body = s.BodyOf(ball);
    body.SetUseGravity(false);
    body.SetDrag(5);
    body.SetVelocity({10, 0, 0});
    s.Step(3);
    // Drag 5 divides by 1 + 5 · 0.02 = 1.1 each step: 10 / 1.331 = 7.513 after three. Multiplying
    // by 1 − 0.1 instead would give 7.29 and fail.
    EXPECT_NEAR(body.velocity().x, 10.0f / std::pow(1 + 5 * kStep, 3.0f), 1e-4f);
}

TEST(PhysicsRigidbody, KinematicStandsUntilFreedThenFalls) {
    PhysicsScene s;
    auto& brick = s.Sphere("brick", {0, 5, 0}, 0.25f, Body::Kinematic);
    auto& body = s.BodyOf(brick);
    s.Step(10);
    EXPECT_EQ(brick.transform().position().y, 5.0f);
    EXPECT_TRUE(body.IsSleeping());

    body.SetIsKinematic(false);
    body.AddForce({1, 0, 0}, ForceMode::VelocityChange);  // in the same frame, before the body is re-filed
    s.Step(10);
    // Ten steps last 0.2 s, so the bound is 5 − 0.196 + 0.1 = 4.904. The stepwise fall is about
    // 0.216, which passes with room to spare.
    EXPECT_LT(brick.transform().position().y, 5.0f - 0.5f * kG * 0.2f * 0.2f + 0.1f);
    EXPECT_NEAR(body.velocity().x, 1.0f, 1e-4f);

    // Turning kinematic in mid-fall must drop both the fall and the sideways speed, hence the
    // exact comparisons below.
    body.SetIsKinematic(true);
    const Vector3 stopped = brick.transform().position();
    s.Step(10);
    EXPECT_EQ(brick.transform().position(), stopped);
    EXPECT_EQ(body.velocity(), Vector3(0.0f));
}

TEST(PhysicsRigidbody, KinematicMovePushesWhatItMeets) {
    PhysicsScene s;
    s.world().SetGravity({0, 0, 0});
    auto& pusher = s.Box("pusher", {0, 0, 0}, {1, 1, 1}, Body::Kinematic);
    auto& ball = s.Sphere("ball", {1.2f, 0, 0}, 0.5f, Body::Free);
    auto& body = s.BodyOf(pusher);
    // Each step gets one new target, 0.05 further on. The box's face starts at 0.5 and the ball's
    // near side at 0.7, so they meet around the fourth step and the remaining moves push.
    for (int i = 1; i <= 10; ++i) {
        body.MovePosition({0.05f * static_cast<float>(i), 0, 0});
        s.Step();
    }
    EXPECT_NEAR(pusher.transform().position().x, 0.5f, 1e-5f);
    EXPECT_NEAR(body.velocity().x, 0.05f / kStep, 1e-3f);  // Bullet's kinematic velocity from the move
    EXPECT_GT(s.BodyOf(ball).velocity().x, 1.0f);
    EXPECT_GT(ball.transform().position().x, 1.2f);
}

TEST(PhysicsRigidbody, FrozenAxesStayPut) {
    PhysicsScene s;
    auto& ball = s.Sphere("ball", {0, 0, 0}, 0.5f, Body::Free);
    auto& body = s.BodyOf(ball);
    // Set before the velocity and the torque, so the frozen parts of both must be discarded, as
    // must gravity's pull along y. Only x is left to check: 1 · 10 · 0.02 = 0.2.
    body.SetConstraints(engine::kFreezePositionY | engine::kFreezeRotation);
    body.SetVelocity({1, 2, 3});
    body.AddTorque({5, 5, 5}, ForceMode::VelocityChange);
    s.Step(10);
    EXPECT_EQ(ball.transform().position().y, 0.0f);
    EXPECT_NEAR(ball.transform().position().x, 10 * kStep, 1e-4f);
    EXPECT_EQ(body.angularVelocity(), Vector3(0.0f));
}

TEST(PhysicsRigidbody, RestingBodyFallsAsleepAndWakes) {
    PhysicsScene s;
    s.Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    auto& ball = s.Box("crate", {0, 0.5f, 0}, {1, 1, 1}, Body::Free);
    auto& body = s.BodyOf(ball);
    s.Run(4.0f);
    EXPECT_TRUE(body.IsSleeping());
    // The push has to wake the crate by itself, before any step. One step then lifts it by about
    // (3 − 0.196) · 0.02 = 0.056.
    body.AddForce({0, 3, 0}, ForceMode::VelocityChange);
    EXPECT_FALSE(body.IsSleeping());
    s.Step();
    EXPECT_GT(ball.transform().position().y, 0.5f);
}

TEST(PhysicsRigidbody, LongAsleepBodyIsMetByOneSentAtIt) {
    // Steps with every body asleep leave Bullet alone, and a sleeper's bounds stay among the moving ones: a
    // ball sent at it later still meets it, wakes it and pushes it.
    PhysicsScene s;
    s.Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    auto& crate = s.Box("crate", {0, 0.5f, 0}, {1, 1, 1}, Body::Free);
    s.Run(10.0f);
    ASSERT_TRUE(s.BodyOf(crate).IsSleeping());
    auto& ball = s.Sphere("ball", {-3, 0.5f, 0}, 0.25f, Body::Free);
    // The gap from the ball's surface to the crate's face is 2.25, covered in about 0.23 s at this
    // speed, well within the run.
    s.BodyOf(ball).SetVelocity({10, 0, 0});
    s.Run(1.0f);
    EXPECT_GT(crate.transform().position().x, 0.05f);
}

TEST(PhysicsRigidbody, BodySentOffBesideASleeperMoves) {
    // One awake body is enough for a step, wherever it stands among the sleeping ones: the ball made first
    // is sent off while the crate made after it sleeps on.
    PhysicsScene s;
    s.Box("floor", {0, -0.5f, 0}, {20, 1, 20});
    auto& ball = s.Sphere("ball", {-3, 0.25f, 0}, 0.25f, Body::Free);
    auto& crate = s.Box("crate", {3, 0.5f, 0}, {1, 1, 1}, Body::Free);
    s.Run(10.0f);
    ASSERT_TRUE(s.BodyOf(ball).IsSleeping());
    ASSERT_TRUE(s.BodyOf(crate).IsSleeping());
    // Setting a velocity must wake the ball. In 0.2 s it rises about 0.78, far above the 0.5
    // checked, while the crate on the same floor must not be woken with it.
    s.BodyOf(ball).SetVelocity({0, 5, 0});
    s.Run(0.2f);
    EXPECT_GT(ball.transform().position().y, 0.5f);
    EXPECT_TRUE(s.BodyOf(crate).IsSleeping());
}

}  // namespace
