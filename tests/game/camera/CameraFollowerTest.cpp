#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Scene.h"
#include "engine/math/Rotation.h"
#include "game/camera/CameraDeadZoneHandler.h"
#include "game/camera/IPositionModifier.h"
#include "game/camera/LookAtCameraFollower.h"
#include "game/camera/OrbitCamera.h"
#include "game/camera/SimpleCameraFollower.h"
#include "support/SceneHarness.h"

namespace {

using engine::GameObject;
using engine::Scene;
using engine::Vector3;
using testing_support::SceneHarness;

/// Shifts every point it is given, and remembers the last one.
struct ShiftModifier final : engine::Component, IPositionModifier {
    Vector3 Modify(const Vector3& position) override {
        // Stored before the shift, so a test can see exactly what the dead zone handed on.
        seen = position;
        return position + Vector3(100, 0, 0);
    }
    Vector3 seen{0.0f};
};

/// A target and a follower rig, in a scene without the level cycle.
class FollowerScene : public SceneHarness {
public:
    FollowerScene() : SceneHarness(1.0f / 60.0f) { target = &scene().CreateObject("Target").transform(); }

    template <class F>
    SimpleCameraFollower& Follower(F&& configure) {
        SimpleCameraFollower* follower = nullptr;
        scene().Instantiate([&](Scene& s) -> GameObject& {
            GameObject& rig = s.CreateObject("Rig");
            // Runs before the follower is added, so a dead zone or modifier that the test wants is
            // already on the rig when the follower comes to it.
            configure(rig);
            follower = &rig.AddComponent<SimpleCameraFollower>();
            follower->_target = target;
            follower->_offset = {0, 3, -10};
            return rig;
        });
        return *follower;
    }

    engine::Transform* target = nullptr;
};

TEST(SimpleCameraFollowerTest, AnAxisNotFollowedContributesNothing) {
    FollowerScene h;
    h.target->SetPosition({2, 4, 6});
    SimpleCameraFollower& follower = h.Follower([](GameObject&) {});
    // With all axes followed the goal would be (2, 4, 6) + (0, 3, -10) = (2, 7, -4). Dropping y
    // removes the target's 4 and keeps the offset's 3.
    follower._followY = false;
    h.Step();
    EXPECT_EQ(follower.Goal(), Vector3(2, 3, -4)) << "goal y is the offset's alone";
    follower._followX = false;
    follower._followZ = false;
    h.Step();
    EXPECT_EQ(follower.Goal(), Vector3(0, 3, -10));
}

TEST(SimpleCameraFollowerTest, GlidesWithoutOvershootNeverFasterThanItsCap) {
    FollowerScene h;
    SimpleCameraFollower& follower = h.Follower([](GameObject&) {});
    follower._maxSpeed = 20;
    // Puts the camera on its goal at once, so the glide below starts from a known height of 3.
    follower.UpdatePositionImmediately();
    EXPECT_EQ(follower.transform().position(), Vector3(0, 3, -10));
    // The goal's height becomes 30 + 3 = 33, a climb of 30 units. At 20 units per second that
    // needs at least 1.5 seconds; the loop allows 240 steps, or 4 seconds.
    h.target->SetPosition({0, 30, 0});
    float previous = follower.transform().position().y, fastest = 0;
    for (int i = 0; i < 240; ++i) {
        h.Step();
        const float y = follower.transform().position().y;
        // The distance covered in one step times 60 steps per second gives the speed in units per
        // second.
        fastest = std::max(fastest, (y - previous) * 60.0f);
        ASSERT_LE(y, 33.0f) << "never past the goal";
        // The height may not fall between steps either, so a swing back counts as a failure just
        // as passing the goal does.
        ASSERT_GE(y, previous);
        previous = y;
    }
    EXPECT_LE(fastest, 20.0f * 1.001f);
    EXPECT_GT(fastest, 15.0f) << "and it does go at about its cap on a long glide";
    EXPECT_NEAR(previous, 33.0f, 1e-3f);

    // Without following, the goal stays where it was last computed.
    follower._shouldFollow = false;
    h.target->SetPosition({0, 0, 0});
    // If the goal were still updated it would drop to a height of 3, and half a second of steps
    // would show the camera leaving 33.
    h.Step(30);
    EXPECT_NEAR(follower.transform().position().y, 33.0f, 1e-3f);
}

TEST(SimpleCameraFollowerTest, PassesTheTargetThroughTheDeadZoneThenTheModifier) {
    FollowerScene h;
    ShiftModifier* modifier = nullptr;
    h.target->SetPosition({1, 0, 10});
    SimpleCameraFollower& follower = h.Follower([&](GameObject& rig) {
        auto& zone = rig.AddComponent<CameraDeadZoneHandler>();
        zone._zFocusPoint = 10;
        // A cube of side 4 centred 10 ahead of the rig covers z from 8 to 12 and x from -2 to 2,
        // so the target at (1, 0, 10) is inside.
        zone._deadZoneBounds = engine::Bounds({0, 0, 0}, {4, 4, 4});
        modifier = &rig.AddComponent<ShiftModifier>();
    });
    // The rig stands at the origin at first: the zone's centre is (0, 0, 10), and the target is inside it.
    EXPECT_EQ(modifier->seen, Vector3(0, 0, 10));
    // The zone's centre (0, 0, 10) is shifted to (100, 0, 10), and the offset (0, 3, -10) is added
    // last.
    EXPECT_EQ(follower.Goal(), Vector3(100, 3, 0));
    h.target->SetPosition({1, 0, 16});  // 4 beyond the zone's far face
    // The zone is measured from where the rig stands before this move, still the origin. Its far
    // face is at z = 12, so 16 overhangs by 4: the zone gives 10 + 4 = 14, and the goal's z is 14
    // - 10 = 4.
    follower.UpdatePositionImmediately();
    EXPECT_EQ(modifier->seen, Vector3(0, 0, 14));
    EXPECT_EQ(follower.Goal(), Vector3(100, 3, 4));
}

TEST(LookAtCameraFollowerTest, TurnedOffsetAndAViewThatKeepsTheTarget) {
    SceneHarness h(1.0f / 60.0f);
    engine::Transform& target = h.scene().CreateObject("Target").transform();
    target.SetPosition({0, 1, 0});
    target.SetRotation(engine::Rotation::Euler(0, 90, 0));
    LookAtCameraFollower* follower = nullptr;
    h.scene().Instantiate([&](Scene& s) -> GameObject& {
        GameObject& rig = s.CreateObject("Rig");
        follower = &rig.AddComponent<LookAtCameraFollower>();
        follower->_target = &target;
        follower->_offset = {0, 0, -10};
        follower->_shouldFollow = true;
        follower->_shouldLookAt = true;
        follower->_followRotationY = true;
        return rig;
    });
    // The target faces +x, so the offset behind it turns to -x.
    EXPECT_NEAR(glm::distance(follower->Goal(), Vector3(-10, 1, 0)), 0.0f, 1e-4f);
    follower->UpdatePositionImmediately();
    h.Step();
    EXPECT_NEAR(glm::distance(follower->transform().forward(), Vector3(1, 0, 0)), 0.0f, 1e-4f)
        << "looks at it";

    // A fixed yaw of 90° instead: offset (0, 0, -10) turns to (-10, 0, 0), the camera with it.
    follower->_shouldLookAt = false;
    follower->_hasRelativeRotation = true;
    follower->_relativeAngles = {0, 90};
    target.SetRotation(engine::Rotation::Identity());
    follower->UpdatePositionImmediately();
    h.Step();
    EXPECT_NEAR(glm::distance(follower->Goal(), Vector3(-10, 1, 0)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(follower->transform().forward(), Vector3(1, 0, 0)), 0.0f, 1e-4f);
}

// An orbit camera around a focus at the origin. The focus is assigned during the build, before the
// camera's creation step, and tests steer through the input axes.
class OrbitScene : public SceneHarness {
public:
    OrbitScene() : SceneHarness(1.0f / 60.0f) {
        focus = &scene().CreateObject("Focus").transform();
        scene().Instantiate([&](Scene& s) -> GameObject& {
            GameObject& camera = s.CreateObject("Orbit");
            orbit = &camera.AddComponent<OrbitCamera>();
            orbit->focus = focus;
            return camera;
        });
    }
    // The values hold until they are set again, so later steps go on turning the camera without
    // another call.
    void Axes(float vertical, float horizontal) {
        scene().input().SetAxis("Vertical", vertical);
        scene().input().SetAxis("Horizontal", horizontal);
    }
    engine::Transform* focus = nullptr;
    OrbitCamera* orbit = nullptr;
};

TEST(OrbitCameraTest, TurnsOnlyPastTheAxesDeadBand) {
    OrbitScene h;
    // Both inputs are inside the dead band, so ten steps leave the starting angles of 45 and 0
    // exactly as they were.
    h.Axes(0.0005f, -0.0005f);
    h.Step(10);
    EXPECT_EQ(h.orbit->orbitAngles, engine::Vector2(45, 0));
    h.Axes(0.002f, 0.0f);
    h.Step();
    // The dead band only decides whether to turn; the input is not reduced by it. At 90 degrees
    // per second, 0.002 for 1/60 second gives 0.003 degrees.
    EXPECT_NEAR(h.orbit->orbitAngles.x, 45 + 90 * 0.002f / 60, 1e-5f);
    EXPECT_NEAR(h.orbit->lastManualRotationTime, h.scene().time().unscaledTime(), 1e-6f);
    // It stands `distance` behind the focus along its view.
    EXPECT_NEAR(glm::distance(h.orbit->transform().position() + h.orbit->transform().forward() * 5.0f,
                              h.focus->position()),
                0.0f, 1e-4f);
}

TEST(OrbitCameraTest, AnglesAreConstrainedAfterATurn) {
    OrbitScene h;
    h.orbit->orbitAngles = {70, -10};
    // A small input is enough to count as a turn and so bring on the constraints. The pitch of 70
    // is cut to 60, the yaw of -10 wraps to 350, and the turn itself adds 0.015 degrees.
    h.Axes(0.0f, 0.01f);
    h.Step();
    EXPECT_EQ(h.orbit->orbitAngles.x, 60.0f);
    EXPECT_NEAR(h.orbit->orbitAngles.y, 350.0f + 90 * 0.01f / 60, 1e-3f);
    // The other ends of both ranges, with the axes still held: -50 is raised to -30, and 365 wraps
    // to 5.
    h.orbit->orbitAngles = {-50, 365};
    h.Step();
    EXPECT_EQ(h.orbit->orbitAngles.x, -30.0f);
    EXPECT_NEAR(h.orbit->orbitAngles.y, 5.0f + 90 * 0.01f / 60, 1e-3f);
}

TEST(OrbitCameraTest, SwingsBehindTheFocusMovementAfterTheDelay) {
    OrbitScene h;
    // A radius of 0 leaves the focus point no room to lag, so the heading comes from the focus's
    // own movement.
    h.orbit->focusRadius = 0;
    h.orbit->orbitAngles = {20, 0};
    h.Run(5.1f);  // past alignDelay since the start, which counts as the last manual turn
    for (int i = 0; i < 600; ++i) {
        h.focus->Translate({0.5f, 0, 0}, true);  // heading +x: 90°
        h.Step();
    }
    EXPECT_NEAR(h.orbit->orbitAngles.y, 90.0f, 1.0f);
}

TEST(OrbitCameraTest, HeadingAngleIsDefinedEverywhere) {
    struct Case {
        engine::Vector2 direction;
        float degrees;
    };
    // Angles run clockwise from +y, over the whole range from 0 to 360: +x is 90 and -x is 270,
    // not -90. A zero vector has no direction and must give 0 instead of NaN.
    for (const Case& c : {Case{{0, 1}, 0}, Case{{1, 0}, 90}, Case{{0, -1}, 180}, Case{{-1, 0}, 270},
                          Case{{1e-30f, 1}, 0}, Case{{0, 0}, 0}}) {
        const float angle = OrbitCamera::GetAngle(c.direction);
        EXPECT_TRUE(std::isfinite(angle));
        EXPECT_NEAR(angle, c.degrees, 1e-3f) << c.direction.x << "," << c.direction.y;
    }
    // A unit direction whose length rounds a hair over 1 would put acos past its domain.
    EXPECT_TRUE(std::isfinite(OrbitCamera::GetAngle({1.0000001f, 1e-8f})));
}

// In slow motion the player's own turns and the wait before the swing keep to real time; the focus, which
// follows what moves in the game, recentres on game time.
TEST(OrbitCameraTest, TurnsAndTheSwingDelayRunOnRealTimeTheFocusOnGameTime) {
    OrbitScene h;
    h.scene().time().SetTimeScale(0.25f);
    h.Axes(0.002f, 0.0f);
    h.Step();
    EXPECT_NEAR(h.orbit->orbitAngles.x, 45 + 90 * 0.002f / 60, 1e-5f) << "a real frame's turn";
    h.Axes(0.0f, 0.0f);

    h.orbit->focusRadius = 0;
    h.orbit->orbitAngles = {20, 0};
    h.Step(static_cast<int>(5.1f * 60));  // 5.1 s of real time since the turn: 1.3 s of game time
    for (int i = 0; i < 10; ++i) {
        h.focus->Translate({0.5f, 0, 0}, true);
        h.Step();
    }
    EXPECT_GT(h.orbit->orbitAngles.y, 0.0f) << "past the delay in real time, the swing has begun";

    OrbitScene lag;
    lag.scene().time().SetTimeScale(0.25f);
    lag.focus->SetPosition({3, 0, 0});
    lag.Step();
    lag.Step(600);  // ten real seconds, two and a half of game time: the lag halves two and a half times
    EXPECT_NEAR(glm::distance(lag.orbit->focusPoint, lag.focus->position()), std::pow(0.5f, 2.5f), 0.01f);
}

TEST(OrbitCameraTest, FocusPointLagsWithinItsRadiusAndRecentres) {
    OrbitScene h;
    h.focus->SetPosition({3, 0, 0});
    h.Step();
    EXPECT_NEAR(glm::distance(h.orbit->focusPoint, h.focus->position()), 1.0f, 1e-4f)
        << "held at focusRadius";
    h.Step(600);  // halving the lag every second
    EXPECT_LT(glm::distance(h.orbit->focusPoint, h.focus->position()), 0.0101f);
}

}  // namespace
