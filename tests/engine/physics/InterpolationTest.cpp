/*
 * Checks the pose a body is drawn at between fixed steps, and the matrix that carries its child
 * objects along with that pose. Slow motion puts several frames into one fixed step, so that
 * blending between two step poses becomes visible. DrawnMatrix also tells by its result whether
 * there is a blended pose to draw, and the last test covers the cases where there is none.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "PhysicsFixture.h"

namespace {

using engine::Vector3;
using physics_test::Body;
using physics_test::PhysicsScene;

TEST(PhysicsInterpolation, DrawnPoseTrailsGameTimeByOneStepInSlowMotion) {
    PhysicsScene s;
    s.SetStep(1.0f / 60.0f);
    // A frame advances game time by 1/300 s, so 0.02 s takes six frames and the 120 frames cover
    // 0.4 s.
    s.scene().time().SetTimeScale(0.2f);  // a fixed step every six frames
    auto& ball = s.Sphere("ball", {0, 0, 0}, 0.5f, Body::Free);
    auto& body = s.BodyOf(ball);
    body.SetUseGravity(false);
    body.SetVelocity({3, 0, 0});
    auto& view = s.scene().CreateObject("view");
    view.transform().SetParent(&ball.transform(), false);
    view.transform().SetLocalPosition({0, 1, 0});

    float lastDrawn = -1;
    int interpolatedFrames = 0;
    for (int frame = 0; frame < 120; ++frame) {
        s.Step();
        const engine::Time& time = s.scene().time();
        // Until two steps have passed there is no full step of motion to trail behind, and the
        // formula below would not hold yet. At t = 0.05 it gives x = 3 · 0.03 = 0.09.
        if (time.time() < time.fixedDeltaTime() * 2) continue;  // moving for a full step
        const float drawn = body.InterpolatedPose(time.fixedStepFraction()).position.x;
        // The drawn ball is where the real one was a step ago: x = v · (t − step).
        ASSERT_NEAR(drawn, 3.0f * (time.time() - time.fixedDeltaTime()), 2e-4f) << "frame " << frame;
        ASSERT_GT(drawn, lastDrawn) << "frame " << frame;  // smooth: moves every frame, not every sixth
        lastDrawn = drawn;
        engine::Matrix4 m;
        ASSERT_TRUE(body.DrawnMatrix(view.transform(), m));
        // glm matrices are indexed by column first, so m[3] is the translation.
        EXPECT_NEAR(m[3].x, drawn, 1e-4f);
        EXPECT_NEAR(m[3].y, 1.0f, 1e-5f);  // children are carried along
        ++interpolatedFrames;
    }
    EXPECT_GT(interpolatedFrames, 100);
}

TEST(PhysicsInterpolation, ASpinningBodyCarriesItsChildrenRoundItsDrawnPose) {
    PhysicsScene s;
    s.SetStep(1.0f / 60.0f);
    s.scene().time().SetTimeScale(0.2f);
    auto& ball = s.Sphere("ball", {2, 0, 0}, 0.5f, Body::Free);
    // Rotations about one axis give the same result in either order. Tilting about x while
    // spinning about z makes a wrong order of multiplication show up in the matrix.
    ball.transform().SetRotation(
        glm::angleAxis(0.7f, Vector3(1, 0, 0)));  // turned off the axis it spins about
    auto& body = s.BodyOf(ball);
    body.SetUseGravity(false);
    // Drag would slow the spin over the run.
    body.SetAngularDrag(0.0f);
    body.SetVelocity({1, 0, 0});
    body.SetAngularVelocity({0, 0, 2});
    auto& view = s.scene().CreateObject("view");
    view.transform().SetParent(&ball.transform(), false);
    view.transform().SetLocalPosition({0, 1, 0});
    view.transform().SetLocalRotation(glm::angleAxis(0.3f, engine::Vector3(1, 0, 0)));
    int checked = 0;
    for (int frame = 0; frame < 60; ++frame) {
        s.Step();
        engine::Matrix4 m;
        // The first frames have no motion to blend yet. The count at the end makes sure that this
        // skip does not swallow the test.
        if (!body.DrawnMatrix(view.transform(), m)) continue;
        const engine::Pose drawn = body.InterpolatedPose(s.scene().time().fixedStepFraction());
        // The child's local rotation is applied first and the drawn body's second. The child's
        // offset has to turn with the body as well, or the view would slide along without circling
        // it.
        const engine::Matrix4 expected = glm::mat4_cast(drawn.rotation * view.transform().localRotation());
        const engine::Vector3 offset = drawn.rotation * view.transform().localPosition();
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r) ASSERT_NEAR(m[c][r], expected[c][r], 1e-4f) << "frame " << frame;
        ASSERT_NEAR(glm::distance(engine::Vector3(m[3]), drawn.position + offset), 0.0f, 1e-4f)
            << "frame " << frame;
        ++checked;
    }
    EXPECT_GT(checked, 40);
}

TEST(PhysicsInterpolation, TeleportedOrRestingBodiesDrawWhereTheyAre) {
    PhysicsScene s;
    auto& ball = s.Sphere("ball", {0, 5, 0}, 0.5f, Body::Free);
    auto& body = s.BodyOf(ball);
    s.Step(3);
    engine::Matrix4 m;
    EXPECT_TRUE(body.DrawnMatrix(ball.transform(), m));
    ball.transform().SetPosition({4, 5, 0});  // game code teleports it between steps
    // The body still holds poses from the old place, so it must decline to blend until a step has
    // taken in the new one.
    EXPECT_FALSE(body.DrawnMatrix(ball.transform(), m));
    s.Step();
    EXPECT_NEAR(ball.transform().position().x, 4.0f, 1e-6f);  // the teleport was filed
    ASSERT_TRUE(body.DrawnMatrix(ball.transform(), m));       // falling on from the new place
    EXPECT_NEAR(m[3].x, 4.0f, 1e-6f) << "no sweep across the teleport";

    body.SetIsKinematic(true);
    // Nothing moves the body once it is kinematic, so after two steps there is no motion left to
    // blend.
    s.Step(2);
    EXPECT_FALSE(body.DrawnMatrix(ball.transform(), m));
}

}  // namespace
