/*
 * Checks raycasts, sphere casts and overlap tests against distances worked out by hand or by a
 * small reference function. Several tests move or reparent objects and query again without running
 * a step, so queries must see the current transforms and not those of the last step. Layer masks
 * and the handling of triggers are covered along the way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include <glm/geometric.hpp>

#include "PhysicsFixture.h"

namespace {

using engine::Vector3;
using physics_test::Body;
using physics_test::PhysicsScene;

TEST(PhysicsQueries, RaycastFindsTheClosestOnTheMaskedLayers) {
    PhysicsScene s;
    auto& near = s.Box("near", {0, 0, 3}, {2, 2, 1});
    auto& far = s.Sphere("far", {0, 0, 6}, 0.5f);
    near.gameObject().SetLayer(9);
    auto& trigger = s.Box("trigger", {0, 0, 1}, {2, 2, 0.5f});
    trigger.SetIsTrigger(true);

    const auto ignoringTriggers =
        s.world().Raycast({0, 0, 0}, {0, 0, 2}, 100, engine::kAllLayers, engine::QueryTriggers::Ignore);
    ASSERT_TRUE(ignoringTriggers);
    EXPECT_EQ(ignoringTriggers->collider, &near);
    EXPECT_NEAR(ignoringTriggers->distance, 2.5f, 1e-4f);
    EXPECT_NEAR(ignoringTriggers->point.z, 2.5f, 1e-4f);
    EXPECT_NEAR(ignoringTriggers->normal.z, -1.0f, 1e-4f);

    // Triggers are hit by default, and this one stands in front of the others.
    EXPECT_EQ(s.world().Raycast({0, 0, 0}, {0, 0, 1})->collider, &trigger);
    const auto skippingLayer9 =
        s.world().Raycast({0, 0, 0}, {0, 0, 1}, 100, ~(1u << 9), engine::QueryTriggers::Ignore);
    ASSERT_TRUE(skippingLayer9);
    EXPECT_EQ(skippingLayer9->collider, &far);
    EXPECT_NEAR(skippingLayer9->distance, 5.5f, 1e-3f);
    // The nearest solid face is 2.5 away, beyond the limit of 2.
    EXPECT_FALSE(
        s.world().Raycast({0, 0, 0}, {0, 0, 1}, 2.0f, engine::kAllLayers, engine::QueryTriggers::Ignore));
}

TEST(PhysicsQueries, ObjectScaleApplies) {
    struct Case {
        const char* name;
        Vector3 scale;
        float expectedDistance;  // from x = 0 toward a shape centred at x = 5
    };
    // A sphere grows by its largest scale: 0.5 · 2 = 1, so the hit comes at 5 - 1 = 4. The box's
    // half width becomes 0.5 · 3 = 1.5. The capsule along x doubles its half length to 1, while
    // the one across keeps its length and doubles its radius to 0.5.
    for (const Case c : {Case{"sphere", {2, 1, 1}, 4.0f}, Case{"box", {3, 1, 1}, 3.5f},
                         Case{"capsule", {2, 1, 1}, 4.0f}, Case{"capsule-across", {2, 1, 2}, 4.5f}}) {
        PhysicsScene s;
        engine::Collider* collider = nullptr;
        const std::string name = c.name;
        if (name == "sphere") collider = &s.Sphere("shape", {5, 0, 0}, 0.5f);
        if (name == "box") collider = &s.Box("shape", {5, 0, 0}, {1, 1, 1});
        if (name.starts_with("capsule")) {
            auto& capsule = s.Object("shape", {5, 0, 0}, Body::None).AddComponent<engine::CapsuleCollider>();
            capsule.SetAxis(name == "capsule" ? engine::CapsuleCollider::Axis::X
                                              : engine::CapsuleCollider::Axis::Y);
            capsule.SetRadius(0.25f);
            capsule.SetHeight(1.0f);  // end to end: 0.5 each side of the centre before scaling
            collider = &capsule;
        }
        collider->transform().SetLocalScale(c.scale);
        const auto hit = s.world().Raycast({0, 0, 0}, {1, 0, 0});
        ASSERT_TRUE(hit) << c.name;
        EXPECT_NEAR(hit->distance, c.expectedDistance, 2e-3f) << c.name;
    }
}

TEST(PhysicsQueries, MovingAStaticColliderByItsParentIsSeen) {
    PhysicsScene s;
    auto& wallRoot = s.scene().CreateObject("wall");
    auto& brick = s.Sphere("brick", {0, 0, 0}, 0.25f, Body::Kinematic);
    brick.transform().SetParent(&wallRoot.transform(), false);
    brick.transform().SetLocalPosition({0, 0, 5});
    s.Step();
    ASSERT_TRUE(s.world().Raycast({0, 0, 0}, {0, 0, 1}));
    wallRoot.transform().SetPosition({10, 0, 0});
    // No step has run since the parent moved, so the query itself has to pick up the new place.
    EXPECT_FALSE(s.world().Raycast({0, 0, 0}, {0, 0, 1}));
    const auto hit = s.world().Raycast({10, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4.75f, 1e-3f);
}

// Reference answer for a sweep against spheres: does the segment pass within r + R of each centre?
float EntryDistance(Vector3 from, Vector3 direction, float length, float radius, Vector3 center, float r) {
    const Vector3 m = center - from;
    // The direction must have length 1, or this would not be a distance along the path.
    const float along = glm::dot(m, direction);
    const float nearest = std::clamp(along, 0.0f, length);
    const float reach = radius + r;
    // Tested first, so a centre behind the start has left with -1 or, if the start already touches
    // it, leaves with 0 below. The last line therefore sees only centres ahead.
    if (glm::distance(from + direction * nearest, center) > reach) return -1;
    if (glm::length(m) <= reach) return 0;
    // Pythagoras: go to the point nearest the centre, then back by half the chord. With a reach of
    // 0.55 and a centre 3 along and 0.33 aside, the root is 0.44 and the entry is at 2.56.
    return along - std::sqrt(reach * reach - (glm::dot(m, m) - along * along));
}

TEST(PhysicsQueries, SphereCastCollectsExactlyTheTouchedSpheresInPathOrder) {
    PhysicsScene s;
    std::map<engine::Collider*, float> expected;
    const Vector3 from{0.1f, 0.2f, 0}, direction = glm::normalize(Vector3{1, 0.35f, 0});
    const float length = 6.0f, radius = 0.3f;
    for (int i = -2; i < 14; ++i)
        for (int j = -2; j < 8; ++j) {
            const Vector3 center{0.5f * static_cast<float>(i), 0.5f * static_cast<float>(j), 0};
            auto& brick = s.Sphere("brick", center, 0.25f, Body::Kinematic);
            // These bricks stay in the path but on another layer, so the cast has to filter them
            // out and not merely miss them.
            if ((i + j) % 5 == 0) {
                brick.gameObject().SetLayer(13);  // loose bricks are not looked for
                continue;
            }
            if (const float d = EntryDistance(from, direction, length, radius, center, 0.25f); d >= 0) {
                expected[&brick] = d;
            }
        }
    // Makes sure the grid includes spheres that the cast already touches at its start, which must
    // be reported at distance 0.
    ASSERT_GT(std::count_if(expected.begin(), expected.end(), [](auto& e) { return e.second == 0; }), 0);

    const auto hits = s.world().SphereCastAll(from, radius, direction, length, 1u << 0);
    ASSERT_EQ(hits.size(), expected.size());
    for (size_t i = 0; i < hits.size(); ++i) {
        // Checked before the lookup below, since operator[] on a map would add a missing collider
        // with distance 0.
        ASSERT_TRUE(expected.contains(hits[i].collider));
        EXPECT_NEAR(hits[i].distance, expected[hits[i].collider], 1e-4f);
        if (i > 0) {
            // Equal distances are allowed because several bricks can touch the start and share 0.
            EXPECT_LE(hits[i - 1].distance, hits[i].distance);
        }
    }
}

TEST(PhysicsQueries, SphereCastTouchesBoxesAndCompoundChildren) {
    PhysicsScene s;
    auto& box = s.Box("box", {3, 0.5f, 0}, {1, 1, 1});
    auto& overlapping = s.Box("start", {0, 0, 0}, {1, 1, 1});
    auto& root = s.Object("body", {6, 0, 0}, Body::Kinematic);
    auto& child = s.Sphere("child", {6, 2, 0}, 0.5f);
    child.transform().SetParent(&root.transform());
    s.Box("aside", {3, 3, 0}, {1, 1, 1});
    const auto hits = s.world().SphereCastAll({0, 0, 0}, 0.5f, {1, 0, 0}, 10);
    ASSERT_EQ(hits.size(), 2u);  // the child sits 2 above the path of a 0.5 sphere: missed
    EXPECT_EQ(hits[0].collider, &overlapping);
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[1].collider, &box);
    // The box's near face is at x = 2.5 and its lower edge lies level with the path, so the sphere
    // of radius 0.5 touches it when its centre reaches x = 2.
    EXPECT_NEAR(hits[1].distance, 2.0f, 1e-2f);

    // This puts the child at (6, 0.5, 0), where it is 0.5 off a path with a reach of 1. The entry
    // is at 6 - √0.75, about 5.13.
    child.transform().SetLocalPosition({0, 0.5f, 0});
    const auto moved = s.world().SphereCastAll({0, 0, 0}, 0.5f, {1, 0, 0}, 10);
    ASSERT_EQ(moved.size(), 3u);
    EXPECT_EQ(moved[2].collider, &child);
    // The hit names the child's collider but the parent's body.
    EXPECT_EQ(moved[2].rigidbody(), root.GetComponent<engine::Rigidbody>());
    EXPECT_NEAR(moved[2].distance, 6.0f - std::sqrt(1.0f - 0.25f), 1e-3f);
}

TEST(PhysicsQueries, OverlapSphereListsWhatTouches) {
    PhysicsScene s;
    auto& a = s.Sphere("a", {0, 0, 0}, 0.5f);
    auto& b = s.Box("b", {1.2f, 0, 0}, {1, 1, 1});
    s.Sphere("c", {3, 0, 0}, 0.5f);
    const auto found = s.world().OverlapSphere({0.3f, 0, 0}, 0.5f);
    // The query reaches x = 0.8 and the box begins at 0.7, so they overlap, while the third shape
    // begins at 2.5. The comparison is ordered, so the result must list a before b.
    EXPECT_EQ(found, (std::vector<engine::Collider*>{&a, &b}));
}

}  // namespace
