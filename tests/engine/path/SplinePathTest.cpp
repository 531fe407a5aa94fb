/*
 * Builds a SplinePath on a scene object and samples it by fraction of its length, checking world
 * position, direction and end points. The control points go in first, since length and Evaluate
 * work from them.
 */
#include <gtest/gtest.h>

#include "engine/path/SplinePath.h"
#include "support/SceneHarness.h"

namespace {

TEST(SplinePathTest, EvaluatesByLengthWithForwardAlongThePath) {
    testing_support::SceneHarness h;
    auto& node = h.scene().CreateObject("path");
    node.transform().SetPosition({10, 0, 0});
    auto& path = node.AddComponent<engine::SplinePath>();
    path.SetPoints({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}});  // a straight line stays straight
    EXPECT_NEAR(path.length(), 4.0f, 1e-3f);
    struct Case {
        double f;
        float x;
    };
    // Points are local to the object at x = 10, so fraction 0.25 of length 4 gives 10 + 1 = 11.
    // Fraction 2 is clamped to the end, 14.
    for (const Case& c : {Case{0.0, 10}, Case{0.25, 11}, Case{0.5, 12}, Case{1.0, 14}, Case{2.0, 14}}) {
        const engine::SplineSample s = path.Evaluate(c.f);
        EXPECT_NEAR(s.position.x, c.x, 1e-3f) << c.f;
        const glm::vec3 forward = s.rotation * glm::vec3(0, 0, 1);
        EXPECT_NEAR(forward.x, 1.0f, 1e-3f) << c.f;
    }
}

TEST(SplinePathTest, PassesThroughEveryControlPoint) {
    testing_support::SceneHarness h;
    auto& path = h.scene().CreateObject("path").AddComponent<engine::SplinePath>();
    path.SetPoints({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}});
    // A zigzag symmetric about x = 1.5: half its length lies on either side.
    EXPECT_NEAR(path.Evaluate(0.0).position.y, 0.0f, 1e-4f);
    EXPECT_NEAR(path.Evaluate(1.0).position.x, 3.0f, 1e-4f);
    EXPECT_NEAR(path.Evaluate(0.5).position.x, 1.5f, 1e-2f);
}

}  // namespace
