/*
 * Checks the tween shortcuts for transforms on a child whose parent is moved and turned, so that
 * world and local values differ. Moves, turns and scales must reach their ends and count the
 * transform as their target, while punches and shakes must stay within their strength and return
 * to the start. The tests step 0.02 s frames and read the child's transform after them.
 */
#include "engine/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine::tween_test {
namespace {

class TransformTweensTest : public TweenTest {
protected:
    // The child's local (1, 0, 0) is turned by the parent to (0, 1, 0) and moved to world (10, 1,
    // 0). A shortcut that mixed up the two spaces would miss its end.
    TransformTweensTest() {
        parent.transform().SetPosition({10, 0, 0});
        parent.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
        child.transform().SetLocalPosition({1, 0, 0});
    }
    GameObject& parent = scene.CreateObject("parent");
    GameObject& child = scene.CreateObject("child", &parent.transform());
    Transform& t = child.transform();
};

void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_LT(glm::distance(a, b), 1e-4f) << a.x << ", " << a.y << ", " << a.z;
}

TEST_F(TransformTweensTest, ShortcutsReachTheirEndsAndBelongToTheTransform) {
    const glm::quat turn = glm::angleAxis(glm::radians(60.0f), glm::normalize(glm::vec3(1, 1, 0)));
    Tweens::MoveTo(t, {3, 4, 5}, 1.0f);
    Tweens::ScaleTo(t, 2.0f, 0.5f);
    Tweens::RotateTo(t, turn, 1.0f);
    Step(50);
    ExpectNear(t.position(), {3, 4, 5});
    EXPECT_EQ(t.localScale(), glm::vec3(2.0f));
    // q and -q are the same rotation, so the sign of the dot product is dropped.
    EXPECT_GT(std::abs(glm::dot(t.rotation(), turn)), 0.99999f) << "world rotation";

    Tweens::LocalMoveTo(t, {0, 2, 0}, 1.0f);
    Tweens::LocalRotateTo(t, turn, 1.0f);
    Step(50);
    EXPECT_EQ(t.localPosition(), glm::vec3(0, 2, 0));
    EXPECT_EQ(t.localRotation(), turn);

    Tweens::MoveTo(t, {0, 0, 0}, 1.0f);
    Tweens::ScaleTo(t, glm::vec3(1, 2, 3), 1.0f);
    // The earlier tweens have finished and are gone, so just the two started above are counted.
    EXPECT_EQ(manager().KillAll(&t), 2) << "the transform is their target";
}

TEST_F(TransformTweensTest, PunchSwingsOutAndEndsWhereItStarted) {
    struct Case {
        float elasticity;
        float lowest;  // the least the scale may dip to
    } cases[] = {{1.0f, 0.5f}, {0.0f, 1.0f}};
    // With elasticity 1 the swing may go as far below 1 as above it, down to 0.5. With 0 it must
    // not go below 1 at all.
    for (const Case& c : cases) {
        t.SetLocalScale(glm::vec3(1.0f));
        Tweens::PunchScale(t, glm::vec3(0.5f), 0.5f, 10, c.elasticity).SetEase(Ease::Linear);
        float highest = 1.0f, lowest = 1.0f;
        // 24 frames are 0.48 s, one short of the end. The last frame is checked apart because it
        // must restore the scale exactly.
        for (int i = 0; i < 24; ++i) {
            Step();
            highest = std::max(highest, t.localScale().x);
            lowest = std::min(lowest, t.localScale().x);
        }
        EXPECT_GT(highest, 1.3f);
        EXPECT_LE(highest, 1.5f);
        EXPECT_GE(lowest, c.lowest - 1e-5f) << "elasticity " << c.elasticity;
        EXPECT_EQ(lowest<1.0f - 1e-3f, c.elasticity> 0.0f) << "elasticity " << c.elasticity;
        Step();
        EXPECT_EQ(t.localScale(), glm::vec3(1.0f));
    }
}

TEST_F(TransformTweensTest, ShakeStaysWithinItsStrengthAndEndsWhereItStarted) {
    // A fixed seed gives the same shake in each run, so the lower limit on farthest cannot fail by
    // chance.
    Random::Seed(7);
    t.SetPosition({1, 2, 3});
    Tweens::ShakePosition(t, 0.5f, glm::vec3(0.5f, 0.5f, 0.0f));
    float farthest = 0.0f;
    for (int i = 0; i < 24; ++i) {
        Step();
        const glm::vec3 offset = t.position() - glm::vec3(1, 2, 3);
        EXPECT_NEAR(offset.z, 0.0f, 1e-5f) << "an axis of no strength stays still";
        farthest = std::max(farthest, glm::length(offset));
    }
    EXPECT_GT(farthest, 0.1f);
    // The limit holds for the offset's whole length. Two axes shaken by 0.5 on their own could
    // reach about 0.707.
    EXPECT_LE(farthest, 0.5f + 1e-4f);
    Step();
    ExpectNear(t.position(), {1, 2, 3});
}

}  // namespace
}  // namespace engine::tween_test
