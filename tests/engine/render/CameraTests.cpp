/*
 * Checks the camera's conversions between world points, screen points and rays, how its aspect is
 * chosen, and which camera counts as the main one. The fixture places one tagged camera whose
 * numbers are easy to work out by hand, and the tests then move, override or disable it. Screen
 * points carry the distance along the view direction in z, which is what makes the way back to a
 * world point possible.
 */
#include <gtest/gtest.h>

#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "support/SceneHarness.h"

namespace {

using engine::Camera;
using engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A 540 x 960 screen and a 90° camera at z = -10 looking at the origin: at distance 10 the picture
// is 20 units high, so one unit is 48 pixels.
class CameraTest : public ::testing::Test {
protected:
    CameraTest() {
        auto& object = h.scene().CreateObject("Camera");
        object.SetTag("MainCamera");
        object.transform().SetPosition({0, 0, -10});
        camera = &object.AddComponent<Camera>();
        camera->SetFieldOfView(90.0f);
    }
    testing_support::SceneHarness h;
    Camera* camera = nullptr;
};

TEST_F(CameraTest, WorldToScreenPutsRightOnTheRightAndUpAtTheTop) {
    struct Case {
        Vector3 world;
        Vector3 screen;
    };
    // The x and y offsets from the centre (270, 480) are world units times pixels per unit, and z
    // is the depth from the camera. The last point is 20 away, where a unit is 24 pixels: -2 * 24
    // = -48 and -3 * 24 = -72.
    const Case cases[] = {
        {{0, 0, 0}, {270, 480, 10}},
        {{1, 0, 0}, {318, 480, 10}},
        {{0, 1, 0}, {270, 528, 10}},
        {{-2, -3, 10}, {270 - 48, 480 - 72, 20}},  // twice as far: half the pixels per unit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world.x << "," << c.world.y << "," << c.world.z);
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
    }
}

TEST_F(CameraTest, RoundTripsUnderARotatedCamera) {
    camera->transform().SetPosition({3, 2, 1});
    camera->transform().SetRotation(engine::Rotation::Euler(20, -35, 10));
    // Differs from the screen's own 540 / 960, so the round trip holds only if both directions use
    // the overridden aspect.
    camera->SetAspect(2.0f);
    for (Vector3 screen : {Vector3{0, 0, 1}, Vector3{540, 960, 50}, Vector3{100, 700, 7.5f}}) {
        const Vector3 world = camera->ScreenToWorldPoint(screen);
        ExpectNear(camera->WorldToScreenPoint(world), screen);
    }
}

TEST_F(CameraTest, RayThroughThePixelStartsAtTheCamera) {
    // The z of 123 must have no effect: a ray has no depth, and its origin stays at the camera.
    const engine::Ray centre = camera->ScreenPointToRay({270, 480, 123});
    ExpectNear(centre.origin, {0, 0, -10});
    ExpectNear(centre.direction, {0, 0, 1});

    const engine::Ray corner = camera->ScreenPointToRay({540, 960, 0});
    // At distance 10 half the picture is 10 units high and 10 * 540 / 960 = 5.625 wide, so the top
    // right corner lies at (5.625, 10, 0). The distance passed in is the length from the camera to
    // that point, about 15.2, which fits only if the direction has unit length.
    ExpectNear(corner.GetPoint(glm::length(Vector3(5.625f, 10, 10))), {5.625f, 10, 0});
}

TEST_F(CameraTest, AspectFollowsTheScreenUntilOverridden) {
    EXPECT_FLOAT_EQ(camera->aspect(), 540.0f / 960.0f);
    // Changes the screen in place; the camera must read the new size without being told.
    h.scene().screen() = {1000, 500};
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    camera->SetAspect(0.5f);
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5f);
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
}

TEST_F(CameraTest, MainSkipsUntaggedDisabledAndInactiveCameras) {
    auto& untagged = h.scene().CreateObject("Other");
    untagged.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(h.scene()), camera);

    auto& second = h.scene().CreateObject("Second");
    second.SetTag("MainCamera");
    Camera& backup = second.AddComponent<Camera>();
    // The fixture's camera still has the tag, but being disabled it must give way to the second
    // one.
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(h.scene()), &backup);

    // This time the component stays enabled and its object is inactive, which must rule it out as
    // well and leaves no main camera.
    second.SetActive(false);
    EXPECT_EQ(Camera::Main(h.scene()), nullptr);
}

}  // namespace
