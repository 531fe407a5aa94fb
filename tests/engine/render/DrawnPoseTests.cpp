/*
 * Steps a scene whose frame rate differs from its physics rate and compares the matrix a mesh is
 * drawn with against the one the rigidbody reports. The mesh sits on a child of the body, so the
 * interpolated pose has to be carried down the hierarchy.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/render/RenderTestScene.h"

namespace {

// Frames at 60 Hz against physics at 50 Hz: a moving body is drawn between its last two steps.
TEST(DrawnPose, AMovingBodysMeshIsDrawnAtItsInterpolatedPoseAndBackAtItsTransformAtRest) {
    render_test::RenderTestScene s;
    s.harness.SetStep(1.0f / 60.0f);
    auto& ball = s.scene().CreateObject("ball");
    auto& body = ball.AddComponent<engine::Rigidbody>();
    ball.AddComponent<engine::SphereCollider>();
    body.SetUseGravity(false);
    body.SetVelocity({3, 0, 0});
    auto& view = s.scene().CreateObject("view", &ball.transform());
    view.transform().SetLocalPosition({0, 1, 0});
    view.AddComponent<engine::MeshRenderer>(engine::Primitives::Sphere());

    // Below the starting x of 0, so the first compared frame passes the greater-than check.
    float previous = -1.0f;
    int between = 0;
    for (int frame = 0; frame < 30; ++frame) {
        s.harness.Step();
        const engine::Matrix4& drawn = s.frame().opaque.at(0).instances->at(0).model;
        engine::Matrix4 expected;
        // False means the body has no interpolated pose for this frame, so there is nothing to
        // compare.
        if (!body.DrawnMatrix(view.transform(), expected)) continue;
        ASSERT_NEAR(drawn[3].x, expected[3].x, 1e-5f) << "frame " << frame;
        EXPECT_NEAR(drawn[3].y, 1.0f, 1e-5f);
        ASSERT_GT(drawn[3].x, previous) << "moves every frame, not only on physics steps";
        previous = drawn[3].x;
        // Counts the frames where the drawn x differs from the transform's; without interpolation
        // this would stay 0.
        between += drawn[3].x != view.transform().position().x;
    }
    EXPECT_GT(between, 10);

    // A kinematic body is at rest here, so the mesh must be drawn exactly at its transform again.
    body.SetIsKinematic(true);
    s.harness.Step(3);
    EXPECT_NEAR(s.frame().opaque.at(0).instances->at(0).model[3].x, view.transform().position().x, 1e-6f);
}

}  // namespace
