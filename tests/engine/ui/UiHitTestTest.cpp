/*
 * Checks where UI elements land on screens of different sizes and which points count as inside
 * them. Each case builds a UiTestScene, places its elements, steps the harness once and then reads
 * the result. The first suite compares screen rectangles with hand-worked pixels and hit-tests
 * around their corners. The second asks one RectTransform whether it contains a point after its
 * transform has been scaled or turned.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Rotation.h"
#include "engine/ui/PointerDownArea.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using engine::PointerDownArea;
using engine::Vector2;
using ui_test::Placement;
using ui_test::UiTestScene;

struct PixelRect {
    Vector2 min;
    Vector2 max;
};

struct ScreenCase {
    int width;
    int height;
    PixelRect centred;  // 400 × 200 in the middle
    PixelRect corner;   // 200 × 200, 40 from the top-right corner
    PixelRect bar;      // stretched along the bottom, 40 in from each side, 100 up, 60 high
};
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.width << " x " << c.height << " screen";
}

// Worked by hand: the reference 1080 × 1920 fits the screen (scale 0.5, 1 and 1024/1920).
const std::vector<ScreenCase> kScreens = {
    {540, 960, {{170, 430}, {370, 530}}, {{420, 840}, {520, 940}}, {{20, 50}, {520, 80}}},
    {1080, 1920, {{340, 860}, {740, 1060}}, {{840, 1680}, {1040, 1880}}, {{40, 100}, {1040, 160}}},
    {768,
     1024,
     {{277.333f, 458.667f}, {490.667f, 565.333f}},
     {{640, 896}, {746.667f, 1002.667f}},
     {{21.333f, 53.333f}, {746.667f, 85.333f}}},
};

class UiHitTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(UiHitTest, AnchoredElementsCoverTheirScreenRectangles) {
    const ScreenCase& screen = GetParam();
    UiTestScene s(screen.width, screen.height);
    auto& centred = s.Add<PointerDownArea>("centred", {.size = {400, 200}});
    // Anchors and pivot share the top-right corner, so position moves the element's own top-right
    // corner. At 540 × 960 the scale is 0.5: 540 - 20 = 520 and 960 - 20 = 940, and a side of 100
    // puts min at (420, 840).
    auto& corner = s.Add<PointerDownArea>("corner", {.anchorMin = {1, 1},
                                                     .anchorMax = {1, 1},
                                                     .pivot = {1, 1},
                                                     .position = {-40, -40},
                                                     .size = {200, 200}});
    // With anchors spread over the full width, size.x is added to the canvas width. At 768 × 1024
    // the canvas is 1440 units wide, so the bar is 1360 units, about 725.33 pixels, from 21.333 to
    // 746.667.
    auto& bar = s.Add<PointerDownArea>("bar", {.anchorMin = {0, 0},
                                               .anchorMax = {1, 0},
                                               .pivot = {0.5f, 0},
                                               .position = {0, 100},
                                               .size = {-80, 60}});
    s.harness.Step();

    const std::vector<std::pair<PointerDownArea*, PixelRect>> elements = {
        {&centred, screen.centred}, {&corner, screen.corner}, {&bar, screen.bar}};
    for (const auto& [area, expected] : elements) {
        SCOPED_TRACE(area->name());
        const engine::UiScreenRect rect = area->rectTransform().screenRect();
        EXPECT_NEAR(rect.center.x - rect.halfSize.x, expected.min.x, 0.01f);
        EXPECT_NEAR(rect.center.y - rect.halfSize.y, expected.min.y, 0.01f);
        EXPECT_NEAR(rect.center.x + rect.halfSize.x, expected.max.x, 0.01f);
        EXPECT_NEAR(rect.center.y + rect.halfSize.y, expected.max.y, 0.01f);
        // One pixel inside each corner hits this element; one pixel outside hits nothing.
        const Vector2 corners[] = {
            expected.min, expected.max, {expected.min.x, expected.max.y}, {expected.max.x, expected.min.y}};
        const Vector2 centre = 0.5f * (expected.min + expected.max);
        for (const Vector2& c : corners) {
            // One pixel diagonally away from the centre. For the corner (370, 530) round the
            // centre (270, 480) this is (1, 1), so (369, 529) must hit and (371, 531) must miss. A
            // miss expects nullptr, so the elements have to stay clear of one another on the
            // screens in the table.
            const Vector2 outward(c.x < centre.x ? -1.0f : 1.0f, c.y < centre.y ? -1.0f : 1.0f);
            EXPECT_EQ(s.ui().HitTest(c - outward), area);
            EXPECT_EQ(s.ui().HitTest(c + outward), nullptr);
        }
    }
}

// Test names may hold letters, digits and underscores, hence names such as 540x960.
INSTANTIATE_TEST_SUITE_P(ScreenSizes, UiHitTest, ::testing::ValuesIn(kScreens), [](const auto& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
});

struct ShapeCase {
    const char* name;
    glm::vec3 scale;
    float rotationZ;
    Vector2 offset;  // from the centre of a 200 × 100 element on a 1080 × 1920 screen
    bool inside;
};
void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

class UiContains : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(UiContains, FollowsTheTransformsScaleAndRotation) {
    const ShapeCase& c = GetParam();
    UiTestScene s;
    auto& rect = s.Add<engine::RectTransform>("shape", {.size = {200, 100}});
    rect.transform().SetLocalScale(c.scale);
    rect.transform().SetLocalRotation(engine::Rotation::Euler(0, 0, c.rotationZ));
    s.harness.Step();
    // On a 1080 × 1920 screen the scale is 1, so offsets in pixels equal the element's own units.
    EXPECT_EQ(rect.Contains(Vector2(540, 960) + c.offset), c.inside);
}

// At 45 degrees (95, 45) lies 140 × 0.707 = 99 along the long axis, within 100, while (95, -45)
// lies 99 across it, beyond 50; the pair also fixes the turn as counter-clockwise. Doubling x
// makes the half width 200, so 190 is inside; halving makes it 50, so 60 is not. A zero scale
// leaves no area, so even the centre is outside.
INSTANTIATE_TEST_SUITE_P(Shapes, UiContains,
                         ::testing::Values(ShapeCase{"plainWide", {1, 1, 1}, 0, {90, 0}, true},
                                           ShapeCase{"plainNotTall", {1, 1, 1}, 0, {0, 60}, false},
                                           ShapeCase{"turnedNotWide", {1, 1, 1}, 90, {90, 0}, false},
                                           ShapeCase{"turnedTall", {1, 1, 1}, 90, {0, 90}, true},
                                           ShapeCase{"diagonalKeepsCorner", {1, 1, 1}, 45, {95, 45}, true},
                                           ShapeCase{"diagonalLosesCorner", {1, 1, 1}, 45, {95, -45}, false},
                                           ShapeCase{"stretched", {2, 1, 1}, 0, {190, 0}, true},
                                           ShapeCase{"punchedSmall", {0.5f, 0.5f, 1}, 0, {60, 0}, false},
                                           ShapeCase{"scaledToNothing", {0, 0, 1}, 0, {0, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
