/*
 * Builds small scenes in a SceneHarness and compares what the camera components do with numbers
 * worked out by hand. Fields are filled inside Instantiate callbacks, because components may read
 * them in their creation step. The dead zone and the world clamp are asked directly through
 * Modify, while the aspect scaler, the shake and the spring act when the harness steps a frame. In
 * the clamp test the order of building matters: lens, then bounds providers, then the clamp that
 * reads them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Scene.h"
#include "engine/math/MathUtils.h"
#include "engine/math/Rotation.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraAspectRatioScaler.h"
#include "game/camera/CameraBounds.h"
#include "game/camera/CameraDeadZoneHandler.h"
#include "game/camera/CameraPositionModifierInBounds.h"
#include "game/camera/PointConstraint.h"
#include "game/camera/ShakeableTransform.h"
#include "game/camera/WorldBounds.h"
#include "game/common/Tags.h"
#include "support/SceneHarness.h"

namespace {

using engine::GameObject;
using engine::Scene;
using engine::Vector3;
using testing_support::SceneHarness;

/// Builds one object inside a template build, so its fields are set before its creation step.
template <class F>
GameObject& Build(Scene& scene, const char* name, F&& configure) {
    return scene.Instantiate([&](Scene& s) -> GameObject& {
        GameObject& object = s.CreateObject(name);
        configure(object);
        return object;
    });
}

// The field of view is vertical and in degrees, and the aspect is width over height; the clamp
// test relies on both to get a view of known size.
engine::Camera& MainCamera(Scene& scene, const Vector3& position, float fieldOfView, float aspect) {
    GameObject& object = scene.CreateObject("Main Camera");
    // The dead zone and scaler tests never hand this camera to their components, so those have to
    // find it in the scene themselves.
    object.SetTag(Tags::MainCamera);
    object.transform().SetPosition(position);
    auto& camera = object.AddComponent<engine::Camera>();
    camera.SetFieldOfView(fieldOfView);
    camera.SetAspect(aspect);
    return camera;
}

TEST(CameraDeadZoneTest, InsideGivesTheCentreOutsideOnlyTheOverhang) {
    SceneHarness h;
    CameraDeadZoneHandler* zone = nullptr;
    GameObject& rig = Build(h.scene(), "Rig", [&](GameObject& o) {
        o.transform().SetPosition({1, 2, -15});
        zone = &o.AddComponent<CameraDeadZoneHandler>();
        // The second argument is the full size, so around the centre (1, 2, 0) the zone spans x -1
        // to 3, y 1 to 3 and z -0.5 to 0.5.
        zone->_deadZoneBounds = engine::Bounds({0, 0, 0}, {4, 2, 1});
    });
    const Vector3 centre(1, 2, 0);  // 15 ahead of the rig
    // The last two points are opposite corners of the zone, so a point exactly on a face still
    // counts as inside.
    for (const Vector3& inside : {Vector3(1, 2, 0), Vector3(-1, 1, 0.5f), Vector3(3, 3, -0.5f)})
        EXPECT_EQ(zone->Modify(inside), centre) << inside.x << "," << inside.y;
    EXPECT_EQ(zone->Modify({5, 2, 0}), centre + Vector3(2, 0, 0)) << "2 beyond the right face";
    // Each axis is handled alone: -2 lies 1 below the left face at -1, and -1 lies 2 below the
    // bottom face at 1.
    EXPECT_EQ(zone->Modify({-2, -1, 0}), centre + Vector3(-1, -2, 0));

    // The zone travels with its object.
    rig.transform().SetPosition({11, 2, -15});
    // The zone now spans x 9 to 13, so the same point that was 2 too far right is 4 short of the
    // left face.
    EXPECT_EQ(zone->Modify({5, 2, 0}), Vector3(11, 2, 0) + Vector3(-4, 0, 0));

    // Focus distance from the main camera: the zone's centre lies on z = 0 when the camera is at z = -20.
    MainCamera(h.scene(), {0, 0, -20}, 40, 0.5f);
    zone->_takeCameraZ = true;
    // The focus distance is now 20 instead of 15, which puts the centre at z = 5 and the point
    // right on it. With the old distance the result would be z = 4.5.
    EXPECT_EQ(zone->Modify({11, 2, 5}), Vector3(11, 2, -15.0f + 20.0f));
}

// followX and clampedX are offsets from the world's centre, not scene positions. boxWidth is the
// room left for the camera's centre: worldWidth less cameraWidth, but never below zero.
struct ClampCase {
    const char* name;
    float worldWidth;
    float cameraWidth;
    float followX;
    float clampedX;
    float boxWidth;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of its raw bytes.
void PrintTo(const ClampCase& c, std::ostream* os) {
    *os << c.name;
}

class BoundsClampTest : public testing::TestWithParam<ClampCase> {};

// The world's rectangle from four markers, the camera's from its lens at z = 0, the clamp between.
TEST_P(BoundsClampTest, KeepsTheViewInsideTheWorld) {
    const ClampCase& c = GetParam();
    SceneHarness h;
    // Off the origin on purpose of the check: a clamp that centred its box on x = 0 would miss the
    // expected values by 3.
    const float worldCentreX = 3;
    // A camera whose view at z = 0 is cameraWidth wide and 9 tall.
    const float distance = 10;
    const float height = 9;
    // Half the height over the distance is 0.45, the tangent of half the angle, which gives about
    // 48.5 degrees in all.
    const float fieldOfView = 2.0f * std::atan(height / 2 / distance) * engine::Mathf::kRad2Deg;
    engine::Camera& lens = MainCamera(h.scene(), {0, 0, -distance}, fieldOfView, c.cameraWidth / height);

    GameObject& worldNode = Build(h.scene(), "World", [&](GameObject& o) {
        auto marker = [&](const char* name, Vector3 p) {
            GameObject& m = h.scene().CreateObject(name);
            m.transform().SetPosition(p);
            return &m.transform();
        };
        auto& world = o.AddComponent<WorldBounds>();
        // Only one coordinate of each marker counts. For a width of 40 the sides stand at x = -17
        // and 23, and their y of 5 must not affect the height, just as the x of 0 on the bottom
        // and top markers must not affect the width.
        world._left = marker("Left", {worldCentreX - c.worldWidth / 2, 5, 0});
        world._right = marker("Right", {worldCentreX + c.worldWidth / 2, 5, 0});
        world._bottom = marker("Bottom", {0, 0, 0});
        world._top = marker("Top", {0, 30, 0});
    });
    GameObject& cameraNode = Build(h.scene(), "Camera Bounds", [&](GameObject& o) {
        o.transform().SetPosition({0, 0, -distance});
        auto& view = o.AddComponent<CameraBounds>();
        view._camera = &lens;
        view._takeCameraZ = true;
    });
    CameraPositionModifierInBounds* clamp = nullptr;
    Build(h.scene(), "Clamp", [&](GameObject& o) {
        clamp = &o.AddComponent<CameraPositionModifierInBounds>();
        clamp->_worldBoundProviderTransform = &worldNode.transform();
        clamp->_cameraBoundProviderTransform = &cameraNode.transform();
    });

    // No frame has been stepped yet, so the clamp must have measured both rectangles during its
    // own creation.
    EXPECT_NEAR(clamp->_cameraBounds.size().x, c.cameraWidth, 1e-3f);
    EXPECT_NEAR(clamp->_cameraBounds.size().y, height, 1e-3f);
    EXPECT_NEAR(clamp->Bounds().size().x, c.boxWidth, 1e-3f);
    EXPECT_NEAR(clamp->Bounds().size().y, 30 - height, 1e-3f);
    const Vector3 clamped = clamp->Modify({worldCentreX + c.followX, 40, 0});
    // In the first case the box reaches 5 to either side of 3, so a target at 15 is held at 8. The
    // view, 30 wide, then ends at 23, exactly the world's right side.
    EXPECT_NEAR(clamped.x, worldCentreX + c.clampedX, 1e-3f);
    // The target's y of 40 is above the world in each case. The centre stops at 25.5, and half a
    // view of 4.5 above that is the world's top at 30.
    EXPECT_NEAR(clamped.y, 15 + (30 - height) / 2, 1e-3f) << "the top of the world holds the view's top";
}

INSTANTIATE_TEST_SUITE_P(Worlds, BoundsClampTest,
                         testing::Values(ClampCase{"WiderWorldClampsToItsEdge", 40, 30, 12, 5, 10},
                                         ClampCase{"InsideStaysPut", 40, 30, -4, -4, 10},
                                         ClampCase{"NarrowerWorldPinsToItsCentre", 20, 30, 12, 0, 0},
                                         ClampCase{"EqualWidthsPinToo", 30, 30, -7, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The correction is measured against the reference shape, and the node's offset is that correction
// times the zoom factor along the node's own axes, counted from where it was laid out.
TEST(CameraAspectRatioScalerTest, ReferenceShapeStaysWiderComesCloserNarrowerBacksOff) {
    SceneHarness h;
    engine::Camera& lens = MainCamera(h.scene(), {0, 6, -25}, 40, 1080.0f / 1920.0f);
    CameraAspectRatioScaler* scaler = nullptr;
    GameObject& node = Build(h.scene(), "Scaled", [&](GameObject& o) {
        o.transform().SetLocalPosition({1, 2, 3});
        scaler = &o.AddComponent<CameraAspectRatioScaler>();
        scaler->_referenceResolution = {1080, 1920};
        scaler->_zoomFactor = {0, 0, 4};
    });
    EXPECT_EQ(scaler->Correction(1080.0f / 1920.0f), 0.0f);
    EXPECT_EQ(node.transform().localPosition(), Vector3(1, 2, 3))
        << "the reference shape is left as laid out";

    lens.SetAspect(3.0f / 4.0f);
    h.Step();
    // The reference shape is 0.5625. Divided by 0.75 it gives 0.75, which falls 0.25 short of 1.
    EXPECT_NEAR(scaler->Correction(0.75f), 0.25f, 1e-6f);
    EXPECT_NEAR(node.transform().localPosition().z, 3 + 0.25f * 4, 1e-5f) << "wider: along its forward axis";

    lens.SetAspect(9.0f / 19.5f);
    h.Step();
    EXPECT_LT(node.transform().localPosition().z, 3.0f) << "narrower: backs away";
    // With a zoom factor on z alone and no rotation, x must not move at all, hence the exact
    // comparison.
    EXPECT_EQ(node.transform().localPosition().x, 1.0f);

    // The axes are the object's own: turned to face -x, "forward" moves it along -x.
    node.transform().SetLocalRotation(engine::Rotation::Euler(0, -90, 0));
    lens.SetAspect(0.75f);
    h.Step();
    // The result is 0 only if the offset starts from the laid-out x of 1. Adding to the position
    // left by the earlier steps would let the node drift with each change of shape.
    EXPECT_NEAR(node.transform().localPosition().x, 1 - 0.25f * 4, 1e-5f);

    // A reference width of zero gives no usable shape. The node keeps the place of the previous
    // step, even though the lens has changed since.
    scaler->_referenceResolution = {0, 1920};
    lens.SetAspect(0.5f);
    h.Step();
    EXPECT_NEAR(node.transform().localPosition().x, 1 - 0.25f * 4, 1e-5f) << "no reference: left alone";
}

TEST(ShakeableTransformTest, TraumaClampsDecaysAndTheNodeComesToRest) {
    SceneHarness h(1.0f / 60.0f);
    GameObject& parent = h.scene().CreateObject("Camera Rig");
    parent.transform().SetPosition({0, 6, -25});
    ShakeableTransform* shake = nullptr;
    GameObject& node = h.scene().Instantiate([&](Scene& s) -> GameObject& {
        // As a child of the rig, the node has a local position that is the shake offset alone,
        // whatever the rig's own place.
        GameObject& o = s.CreateObject("Shake", &parent.transform());
        shake = &o.AddComponent<ShakeableTransform>();
        return o;
    });
    // Nothing here sets the seed, so only its range can be checked.
    EXPECT_GE(shake->seed, 0.0f);
    EXPECT_LE(shake->seed, 1.0f);
    EXPECT_FALSE(shake->enabled()) << "at rest it leaves the frame";

    shake->InduceStress(0.8f);
    shake->InduceStress(0.8f);
    // The two stresses add up to 1.6 and are cut to 1, which bounds the shake however many hits
    // arrive together.
    EXPECT_EQ(shake->trauma, 1.0f);
    EXPECT_EQ(shake->Shake(), 1.0f);
    h.Step();
    EXPECT_GT(glm::length(node.transform().localPosition()), 0.0f) << "shaking";
    EXPECT_LE(std::abs(node.transform().localPosition().x), 0.5f);

    // Trauma 1 → 0.5 in 1/3 s at 1.5 per second: a quarter of the shake; gone after 2/3 s.
    h.Step(19);
    EXPECT_NEAR(shake->trauma, 0.5f, 1e-3f);
    EXPECT_NEAR(shake->Shake(), 0.25f, 1e-3f);
    // This makes 41 frames, one more than the 40 that use up the trauma exactly, so rounding in
    // the 1/60 steps cannot leave a remainder.
    h.Step(21);
    EXPECT_EQ(shake->trauma, 0.0f);
    h.Step();
    // Compared exactly: the node has to be put back at its rest pose, since a small leftover
    // offset would stay in the frame once the component is disabled.
    EXPECT_EQ(node.transform().localPosition(), Vector3(0.0f));
    EXPECT_EQ(node.transform().localRotation(), engine::Rotation::Identity());
    EXPECT_FALSE(shake->enabled());
    h.Step(5);
    EXPECT_EQ(node.transform().localPosition(), Vector3(0.0f));

    shake->InduceStress(-0.5f);
    EXPECT_EQ(shake->trauma, 0.0f) << "never below zero";
    shake->AddSmallTrauma();
    // Exactly 0.3 also shows that the negative stress left no debt to pay off first.
    EXPECT_FLOAT_EQ(shake->trauma, 0.3f);
    EXPECT_TRUE(shake->enabled());
}

TEST(ShakeableTransformTest, AmplitudeFollowsTraumaSquared) {
    // The same noise sample at two trauma levels: offsets scale by the ratio of their squares.
    SceneHarness h(1.0f / 60.0f);
    auto offsetAt = [&](float trauma) {
        ShakeableTransform* shake = nullptr;
        GameObject& node = h.scene().Instantiate([&](Scene& s) -> GameObject& {
            GameObject& o = s.CreateObject("Shake");
            shake = &o.AddComponent<ShakeableTransform>();
            return o;
        });
        // Both nodes need the same seed, or they would sample different noise and the ratio would
        // mean nothing.
        shake->seed = 0.37f;
        // Without recovery the trauma is still exactly 1 and 0.5 when the frame computes the
        // offsets.
        shake->recoverySpeed = 0.0f;
        shake->InduceStress(trauma);
        return std::make_pair(&node, shake);
    };
    auto [strong, strongShake] = offsetAt(1.0f);
    auto [weak, weakShake] = offsetAt(0.5f);
    h.Step();
    const Vector3 a = strong->transform().localPosition(), b = weak->transform().localPosition();
    // Stops the test before a division by almost zero, and proves that the strong node really
    // shakes.
    ASSERT_GT(glm::length(a), 1e-4f);
    EXPECT_NEAR(glm::length(b) / glm::length(a), 0.25f, 1e-4f);
    // The tolerance is wider than for the offset, because the angle of a rotation about several
    // axes is only nearly proportional to its parts.
    EXPECT_NEAR(
        engine::Rotation::Angle(weak->transform().localRotation(), engine::Rotation::Identity()) /
            engine::Rotation::Angle(strong->transform().localRotation(), engine::Rotation::Identity()),
        0.25f, 0.01f);
}

TEST(PointConstraintTest, PullsTheBodyToItsTargetAndSettles) {
    SceneHarness h(0.02f);
    // Without gravity the spring is the only pull on the ball, so the distances below measure it
    // alone.
    h.scene().System<engine::PhysicsWorld>().SetGravity({0, 0, 0});
    GameObject& target = h.scene().CreateObject("Target");
    target.transform().SetPosition({2, 1, 0});
    GameObject& ball = h.scene().CreateObject("Ball");
    auto& body = ball.AddComponent<engine::Rigidbody>();
    body.SetIsKinematic(true);
    ball.AddComponent<engine::SphereCollider>();
    auto& spring = ball.AddComponent<PointConstraint>();
    spring.Object = &body;
    spring.Target = &target;
    h.Step(10);
    const float early = glm::distance(ball.transform().position(), target.transform().position());
    EXPECT_LT(early, glm::length(Vector3(2, 1, 0)));
    // Another 8 seconds at 0.02 per step, long enough for the spring to settle instead of swinging
    // past its target.
    h.Step(400);
    EXPECT_LT(glm::distance(ball.transform().position(), target.transform().position()), 0.01f);

    spring.Target = nullptr;
    const Vector3 stopped = ball.transform().position();
    h.Step(10);
    // An exact match shows that no leftover speed carries the ball on after the target is cleared.
    EXPECT_EQ(ball.transform().position(), stopped) << "no target: no pull";
}

}  // namespace
