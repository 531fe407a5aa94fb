/*
 * Checks the axis-aligned box on kBox, whose low corner is the origin so that expected values are
 * easy to read. The constructor takes a centre and a full size, while extents holds half that
 * size. Faces belong to the box for containment and overlap alike. Tests that grow or shrink a box
 * work on a copy of kBox.
 */
#include "engine/math/Bounds.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Centre (1, 2, 3), size (2, 4, 6): spans x 0..2, y 0..4, z 0..6.
const Bounds kBox({1, 2, 3}, {2, 4, 6});

TEST(MathBoundsTest, MinMaxAndFromMinMax) {
    EXPECT_EQ(kBox.min(), Vector3(0, 0, 0));
    EXPECT_EQ(kBox.max(), Vector3(2, 4, 6));
    EXPECT_EQ(kBox.extents, Vector3(1, 2, 3));
    EXPECT_EQ(Bounds::FromMinMax({0, 0, 0}, {2, 4, 6}), kBox);
}

// There is no tolerance at the faces: 0.0001 too far on a single axis is already outside.
TEST(MathBoundsTest, ContainsIncludesFacesEdgesAndCorners) {
    struct Case {
        Vector3 point;
        bool inside;
    } cases[] = {
        {{1, 2, 3}, true},       {{0, 2, 3}, true},        {{2, 2, 3}, true},        {{1, 4, 3}, true},
        {{1, 2, 0}, true},       {{2, 4, 6}, true},        {{0, 0, 0}, true},        {{2, 0, 3}, true},
        {{-1e-4f, 2, 3}, false}, {{1, 4.0001f, 3}, false}, {{1, 2, 6.0001f}, false}, {{3, 5, 7}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kBox.Contains(c.point), c.inside) << c.point.x << ", " << c.point.y << ", " << c.point.z;
}

// Each coordinate is clamped to the box by itself, and the squared leftovers are summed. (3, 6, 9)
// clamps to (2, 4, 6), which gives 1 + 4 + 9 = 14.
TEST(MathBoundsTest, ClosestPointAndDistance) {
    struct Case {
        Vector3 point, closest;
        float sqrDistance;
    } cases[] = {
        {{1, 1, 1}, {1, 1, 1}, 0},    // inside: itself
        {{2, 4, 6}, {2, 4, 6}, 0},    // on a corner
        {{5, 2, 3}, {2, 2, 3}, 9},    // off one face
        {{-1, -2, 3}, {0, 0, 3}, 5},  // off an edge
        {{3, 6, 9}, {2, 4, 6}, 14},   // off a corner
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kBox.ClosestPoint(c.point), c.closest)
            << c.point.x << ", " << c.point.y << ", " << c.point.z;
        EXPECT_FLOAT_EQ(kBox.SqrDistance(c.point), c.sqrDistance);
    }
}

TEST(MathBoundsTest, IntersectsCountsTouching) {
    // A box of size 2 centred at x = 3 starts at 2 and touches; centred at 3.01 it starts at 2.01
    // and misses.
    struct Case {
        Bounds other;
        bool intersects;
    } cases[] = {
        {Bounds({1, 2, 3}, {1, 1, 1}), true},  // inside
        {Bounds({3, 2, 3}, {2, 2, 2}), true},  // shares the x = 2 face
        {Bounds({3.01f, 2, 3}, {2, 2, 2}), false}, {Bounds({-5, -5, -5}, {20, 20, 20}), true},  // encloses
        {Bounds({1, 2, 10}, {2, 4, 6}), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kBox.Intersects(c.other), c.intersects) << c.other.center.x << ", " << c.other.center.z;
        // Overlap must not depend on which box is asked.
        EXPECT_EQ(c.other.Intersects(kBox), c.intersects);
    }
}

TEST(MathBoundsTest, EncapsulateAndExpand) {
    Bounds box = kBox;
    box.Encapsulate(Vector3(1, 2, 3));  // already inside
    EXPECT_EQ(box, kBox);
    // Only the sides the point lies beyond move: low x to -2 and high y to 5.
    box.Encapsulate(Vector3(-2, 5, 3));
    EXPECT_EQ(box.min(), Vector3(-2, 0, 0));
    EXPECT_EQ(box.max(), Vector3(2, 5, 6));

    box = kBox;
    // This box spans x 9..11 and lies within kBox on y and z, so only the high x side moves, and
    // the gap between them is taken in.
    box.Encapsulate(Bounds({10, 2, 3}, {2, 2, 2}));
    EXPECT_EQ(box.min(), Vector3(0, 0, 0));
    EXPECT_EQ(box.max(), Vector3(11, 4, 6));

    box = kBox;
    box.Expand(2.0f);  // the size grows by 2, so each side by 1
    EXPECT_EQ(box.center, kBox.center);
    EXPECT_EQ(box.size(), Vector3(4, 6, 8));
    // Amounts may be negative per axis: y goes from 6 to 0, leaving a flat box.
    box.Expand(Vector3(0, -6, 0));
    EXPECT_EQ(box.size(), Vector3(4, 0, 8));
}

}  // namespace
}  // namespace engine
