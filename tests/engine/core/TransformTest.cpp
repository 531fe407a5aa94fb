/*
 * Checks how a child's world placement, rotation, scale and active state follow from its parent,
 * and what reparenting keeps. The fixture gives each test a fresh scene with one parent and one
 * child. Several tests read a world value, change only the parent and read again, so a cached
 * value that is not refreshed shows up as a failure.
 */
#include <gtest/gtest.h>

#include "engine/math/Rotation.h"
#include "support/SceneHarness.h"

namespace {

using engine::GameObject;
using engine::Transform;
using glm::vec3;

// Rotations go through trigonometry and leave small rounding errors, so components are compared
// within 1e-4 and not exactly.
void ExpectNear(const vec3& actual, const vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class Transforms : public ::testing::Test {
protected:
    testing_support::SceneHarness h;
    // Members are initialised in the order declared: the harness must come before the objects made
    // in its scene, and parent before child.
    Transform& parent = h.scene().CreateObject("parent").transform();
    Transform& child = h.scene().CreateObject("child", &parent).transform();
};

// The parent applies scale, then rotation, then position: (0,0,1) doubles to (0,0,2), turns to
// (2,0,0) and moves by (1,2,3) to (3,2,3).
TEST_F(Transforms, WorldPlacementComposesParentPlacement) {
    parent.SetLocalPosition({1, 2, 3});
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    child.SetLocalPosition({0, 0, 1});
    ExpectNear(child.position(), {3, 2, 3});  // +Z turned to +X, doubled
    ExpectNear(child.forward(), {1, 0, 0});
    ExpectNear(child.lossyScale(), {2, 2, 2});
    ExpectNear(child.InverseTransformPoint(child.position()), {0, 0, 0});
    ExpectNear(parent.TransformDirection({0, 0, 1}), {1, 0, 0});
    // A vector takes on the parent's scale, while the direction above is only rotated and keeps
    // its length.
    ExpectNear(parent.TransformVector({0, 0, 1}), {2, 0, 0});

    parent.SetLocalPosition({0, 0, 0});  // the cached world matrix of the child must follow
    ExpectNear(child.position(), {2, 0, 0});
    parent.SetLocalScale({1, 3, 1});  // and so must its world scale
    child.SetLocalScale({2, 1, 1});
    ExpectNear(child.lossyScale(), {2, 3, 1});
}

TEST_F(Transforms, WorldRotationComposesParentAfterChildAndFollowsTheParent) {
    parent.SetLocalEulerAngles({0, 90, 0});
    child.SetLocalEulerAngles({90, 0, 0});
    ExpectNear(child.forward(), {0, -1, 0});  // tipped down by its own turn, which the parent's leaves be
    ExpectNear(child.right(), {0, 0, -1});    // swung by the parent's turn, which its own leaves be
    parent.SetLocalEulerAngles({0, 0, 0});    // the cached world rotation of the child must follow
    ExpectNear(child.right(), {1, 0, 0});
}

TEST_F(Transforms, SetParentKeepsWorldOrLocalPlacement) {
    parent.SetLocalPosition({5, 0, 0});
    Transform& loose = h.scene().CreateObject("loose").transform();
    loose.SetPosition({1, 1, 1});
    // Keeping the world position means rewriting the local one: 1 - 5 = -4 on x.
    loose.SetParent(&parent, true);
    ExpectNear(loose.position(), {1, 1, 1});
    ExpectNear(loose.localPosition(), {-4, 1, 1});

    Transform& other = h.scene().CreateObject("other").transform();
    other.SetLocalPosition({1, 1, 1});
    // Keeping the local position lets the object jump in the world instead: 5 + 1 = 6 on x.
    other.SetParent(&parent, false);
    ExpectNear(other.position(), {6, 1, 1});
    EXPECT_EQ(parent.childCount(), 3u);
    EXPECT_EQ(other.GetSiblingIndex(), 2);
}

TEST_F(Transforms, ReparentingUnderInactiveParentDeactivates) {
    GameObject& hidden = h.scene().CreateObject("hidden");
    hidden.SetActive(false);
    child.SetParent(&hidden.transform());
    EXPECT_FALSE(child.gameObject().activeInHierarchy());
    // The object's own flag is untouched, and only the state inherited through the hierarchy
    // changes.
    EXPECT_TRUE(child.gameObject().activeSelf());
}

TEST_F(Transforms, ChangeCountFollowsAncestors) {
    const uint32_t before = child.changeCount();
    parent.SetLocalPosition({0, 1, 0});
    // Nothing was set on the child itself, yet its count must rise, or code watching the count
    // would miss a move made by an ancestor.
    EXPECT_GT(child.changeCount(), before);
}

TEST_F(Transforms, RefusesCycles) {
    // The child already hangs below the parent, so accepting this would close a loop. The call
    // leaves both links as they were.
    parent.SetParent(&child);
    EXPECT_EQ(parent.parent(), nullptr);
    EXPECT_EQ(child.parent(), &parent);
}

}  // namespace
