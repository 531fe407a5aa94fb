/*
 * Checks which contact and trigger callbacks a body and its partner receive, when they come and
 * what they carry. The tests build a scene of boxes and spheres, attach components that record
 * callbacks, run fixed steps and compare the record with what the geometry predicts. Recorders
 * must be attached before the scene runs, because a lasting contact is announced once and not
 * repeated. The later tests change the scene under the physics: objects are switched off and on,
 * and callbacks throw or destroy the objects that touch.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "PhysicsFixture.h"

namespace {

using engine::Vector3;
using physics_test::Body;
using physics_test::ContactLog;
using physics_test::PhysicsScene;
using Events = std::vector<std::string>;

TEST(PhysicsContacts, BallHittingABoxReportsTheFirstContactPoint) {
    PhysicsScene s;
    s.world().SetGravity({0, 0, 0});
    auto& wall = s.Box("wall", {2, 0, 0}, {1, 4, 4});
    auto& ball = s.Sphere("ball", {0, 0.3f, 0}, 0.25f, Body::Free);
    auto& ballLog = ball.gameObject().AddComponent<ContactLog>();
    auto& wallLog = wall.gameObject().AddComponent<ContactLog>();
    s.BodyOf(ball).SetVelocity({5, 0, 0});
    // At 0.1 per step the surfaces meet when the ball's centre reaches x = 1.25, between step 12
    // (1.2) and step 13 (1.3), so the 20 steps run here include the hit.
    s.Run(0.4f);

    // Penetration recovery may then nudge the ball off the wall, ending the contact.
    ASSERT_EQ(ballLog.collisions.size(), 1u);
    ASSERT_EQ(wallLog.collisions.size(), 1u);
    const engine::Collision& hit = ballLog.collisions[0];
    // The wall's near face, where the ball met it: halfway into the overlap of at most one step's travel
    // (0.1).
    EXPECT_NEAR(hit.point.x, 1.5f, 0.05f);
    EXPECT_NEAR(hit.point.y, 0.3f, 0.02f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);           // from the wall toward the ball
    EXPECT_NEAR(hit.relativeVelocity.x, 5.0f, 1e-3f);  // as it came in, before the bounce
    // The wall was made without a Rigidbody, so the ball's report names no body, while the wall's
    // report names the ball's.
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.thisCollider, &ball);
    EXPECT_EQ(wallLog.collisions[0].rigidbody, &s.BodyOf(ball));
    EXPECT_NEAR(wallLog.collisions[0].normal.x, 1.0f, 1e-3f);
}

TEST(PhysicsContacts, RestingContactBeginsOnceAndEndsWhenLifted) {
    PhysicsScene s;
    s.Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    // The crate's underside starts 0.1 above the floor's top at y = 0, so the contact begins with
    // a short fall and not by placement.
    auto& crate = s.Box("crate", {0, 0.6f, 0}, {1, 1, 1}, Body::Free);
    auto& log = crate.gameObject().AddComponent<ContactLog>();
    s.Run(5.0f);  // settles, jitters and falls asleep: still one contact
    EXPECT_EQ(log.events, (Events{"enter:floor"}));
    // The crate is asleep by now, so a new velocity must also wake it, or the exit would never
    // come.
    s.BodyOf(crate).SetVelocity({0, 5, 0});
    s.Run(0.3f);
    EXPECT_EQ(log.events, (Events{"enter:floor", "exit:floor"}));
}

TEST(PhysicsContacts, CollidersOnChildObjectsRideOnTheBodyAndBothHearContacts) {
    PhysicsScene s;
    s.Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    auto& root = s.Object("character", {0, 2, 0}, Body::Free);
    auto& foot = s.Sphere("foot", {0, 0, 0}, 0.3f);
    foot.transform().SetParent(&root.transform(), false);
    foot.transform().SetLocalPosition({0.5f, -0.5f, 0});
    auto& footLog = foot.gameObject().AddComponent<ContactLog>();
    auto& rootLog = root.AddComponent<ContactLog>();
    // Checked before the first step: the collider must find its body through the parent without
    // the simulation running.
    EXPECT_EQ(foot.attachedRigidbody(), root.GetComponent<engine::Rigidbody>());
    s.Run(1.5f);
    EXPECT_NEAR(foot.transform().position().y, 0.3f, 0.05f);  // fell with its body onto the floor
    EXPECT_EQ(footLog.events, (Events{"enter:floor"}));
    // The root has no collider of its own and hears the contact because the foot belongs to its
    // Rigidbody.
    EXPECT_EQ(rootLog.events, (Events{"enter:floor"}));
}

TEST(PhysicsContacts, TriggerReportsEnterAndExitOncePerPass) {
    struct Case {
        float speed;
        float thickness;
    };
    // A fast ball crosses 0.36 per step: the trigger is thicker than that.
    for (const Case c : {Case{3, 0.2f}, Case{18, 0.4f}}) {
        PhysicsScene s;
        s.world().SetGravity({0, 0, 0});
        auto& rim = s.Box("rim", {0, 0, 0}, {2, c.thickness, 2});
        rim.SetIsTrigger(true);
        auto& rimLog = rim.gameObject().AddComponent<ContactLog>();
        auto& ball = s.Sphere("ball", {0, 3, 0}, 0.15f, Body::Free);
        auto& ballLog = ball.gameObject().AddComponent<ContactLog>();
        s.BodyOf(ball).SetVelocity({0, -c.speed, 0});
        // Enough time for 6 units of travel, from y = 3 to about y = -3, so the ball is well clear
        // of the trigger at either speed.
        s.Run(6.0f / c.speed);
        EXPECT_EQ(rimLog.events, (Events{"trigger-enter:ball", "trigger-exit:ball"})) << "speed " << c.speed;
        EXPECT_EQ(ballLog.events, (Events{"trigger-enter:rim", "trigger-exit:rim"})) << "speed " << c.speed;
        EXPECT_NEAR(s.BodyOf(ball).velocity().y, -c.speed, 1e-4f);  // a trigger pushes nothing
    }
}

// Triggers see a body one step late, going in and coming out alike: each report comes in the step
// after the first step that overlaps, and after the first step that no longer does, with the body's pose
// at that step.
TEST(PhysicsContacts, TriggerEnterAndExitComeOneStepAfterTheOverlapBeginsAndEnds) {
    struct StepLog final : engine::Component {
        void OnTriggerEnter(const engine::TriggerContact& c) override {
            enter = Now();
            enterHeight = c.otherPose.position.y;
        }
        void OnTriggerExit(const engine::TriggerContact& c) override {
            exit = Now();
            exitHeight = c.otherPose.position.y;
        }
        int Now() const {
            // Rounded because the quotient of two floating-point times can fall just under the
            // whole number, and a bare cast would then name the step before.
            return static_cast<int>(std::lround(time().timeAsDouble() / time().fixedDeltaTime()));
        }
        // -1 remains if the callback never comes, and it cannot match an expected step, which is
        // at least 1.
        int enter = -1;
        int exit = -1;
        float enterHeight = 0.0f;
        float exitHeight = 0.0f;
    };
    constexpr float kStep = 0.02f, kHalfThickness = 0.2f, kRadius = 0.15f, kStart = 3.0f;
    // At 3 units/s the ball moves 0.06 per step. Step 45 (height 0.30) is the first within the
    // reach of 0.35 and step 56 (-0.36) the first past it, so enter is due in step 46 and exit in
    // step 57.
    for (const float speed : {3.0f, 7.0f, 18.0f}) {
        SCOPED_TRACE(testing::Message() << speed << " units/s");
        PhysicsScene s;
        s.world().SetGravity({0, 0, 0});
        auto& rim = s.Box("rim", {0, 0, 0}, {2, 2 * kHalfThickness, 2});
        rim.SetIsTrigger(true);
        auto& log = rim.gameObject().AddComponent<StepLog>();
        auto& ball = s.Sphere("ball", {0, kStart, 0}, kRadius, Body::Free);
        s.BodyOf(ball).SetVelocity({0, -speed, 0});
        // The ball's centre after n steps is kStart - speed * kStep * n.
        auto height = [&](int n) { return kStart - speed * kStep * static_cast<float>(n); };
        auto overlaps = [&](int n) { return std::abs(height(n)) < kHalfThickness + kRadius; };
        // The search ends because the overlapping band is 0.7 high and the fastest ball moves 0.36
        // per step. A speed that could jump the band would leave this loop without an end.
        int firstIn = 0;
        while (!overlaps(firstIn)) ++firstIn;
        int firstOut = firstIn;
        while (overlaps(firstOut)) ++firstOut;
        s.Run(6.0f / speed);
        EXPECT_EQ(log.enter, firstIn + 1);
        EXPECT_EQ(log.exit, firstOut + 1);
        EXPECT_NEAR(log.enterHeight, height(firstIn), 1e-4f);
        EXPECT_NEAR(log.exitHeight, height(firstOut), 1e-4f);
    }
}

TEST(PhysicsContacts, DeactivatingRemovesAndReactivatingAddsBack) {
    PhysicsScene s;
    auto& wall = s.Box("wall", {0, 0, 5}, {4, 4, 1});
    // Casts anew on each call. No step runs in this test, so changes to the wall must reach
    // queries without one.
    auto ray = [&] { return s.world().Raycast({0, 0, 0}, {0, 0, 1}); };
    ASSERT_TRUE(ray());
    wall.gameObject().SetActive(false);
    EXPECT_FALSE(ray());
    wall.gameObject().SetActive(true);
    ASSERT_TRUE(ray());
    EXPECT_NEAR(ray()->distance, 4.5f, 1e-4f);
    s.scene().DestroyImmediate(&wall.gameObject());
    EXPECT_FALSE(ray());
}

TEST(PhysicsContacts, ThrowingCallbackIsLoggedAndOthersStillHear) {
    struct Thrower final : engine::Component {
        void OnCollisionEnter(const engine::Collision&) override { throw std::runtime_error("boom"); }
    };
    PhysicsScene s;
    s.Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    auto& ball = s.Sphere("ball", {0, 0.5f, 0}, 0.5f, Body::Free);
    // Added ahead of the log, so a dispatch in that order that gave up at the first exception
    // would leave the log empty.
    ball.gameObject().AddComponent<Thrower>();
    auto& log = ball.gameObject().AddComponent<ContactLog>();
    s.Run(0.5f);
    EXPECT_EQ(log.events, (Events{"enter:floor"}));
    EXPECT_EQ(s.log().Count("Exception in Thrower.OnCollisionEnter on 'ball': boom"), 1u);
}

TEST(PhysicsContacts, DestroyingInACallbackIsSafe) {
    struct Destroyer final : engine::Component {
        void OnCollisionEnter(const engine::Collision& c) override {
            // The other object goes first and this component's own object last, since nothing may
            // be read through this component once its object is gone.
            scene().DestroyImmediate(&c.collider->gameObject());
            scene().DestroyImmediate(&gameObject());
        }
    };
    PhysicsScene s;
    s.world().SetGravity({0, 0, 0});
    auto& a = s.Sphere("a", {0, 0, 0}, 0.5f, Body::Free);
    // The centres are 0.9 apart and the radii add up to 1.0, so the spheres overlap from the
    // start. Whichever callback runs first removes both objects, including the one whose report
    // may still be waiting.
    auto& b = s.Sphere("b", {0.9f, 0, 0}, 0.5f, Body::Free);
    a.gameObject().AddComponent<Destroyer>();
    b.gameObject().AddComponent<Destroyer>();
    s.Step(3);  // runs under the sanitizers without touching freed objects
    EXPECT_TRUE(s.scene().roots().empty());
}

}  // namespace
