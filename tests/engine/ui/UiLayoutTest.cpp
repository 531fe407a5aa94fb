/*
 * Checks how a RectTransform's anchored position and its transform's world position follow each
 * other. The tests read world positions after a harness step has laid the canvas out, while a
 * world position written to the transform can be read back as an anchored one at once. They cover
 * a nested parent, a changed screen size, late anchors, a new parent, and a slider that drives the
 * rectangles of its fill and handle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/ui/UiSlider.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using ui_test::UiTestScene;

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// Coins fly between UI elements by their world positions, which must be screen pixels.
TEST(UiLayout, WorldPositionIsThePivotOnScreen) {
    UiTestScene s(540, 960);
    auto& corner = s.Add<RectTransform>("coin counter", {.anchorMin = {1, 1},
                                                         .anchorMax = {1, 1},
                                                         .pivot = {1, 1},
                                                         .position = {-40, -40},
                                                         .size = {200, 80}});
    auto& icon = s.Add<RectTransform>(
        "icon", {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .size = {60, 60}}, &corner.gameObject());
    s.harness.Step();
    // Scale 0.5 turns the offset of 40 into 20 pixels: (540 - 20, 960 - 20). The counter is 100 ×
    // 40 pixels there, so its left middle is (520 - 100, 940 - 20).
    ExpectNear(Vector2(corner.transform().position()), {520, 940});
    ExpectNear(Vector2(icon.transform().position()), {420, 920});  // left middle of the counter
}

TEST(UiLayout, ResizedScreenKeepsAnchoredPositions) {
    UiTestScene s;
    auto& corner = s.Add<RectTransform>("corner", {.anchorMin = {1, 1},
                                                   .anchorMax = {1, 1},
                                                   .pivot = {1, 1},
                                                   .position = {-40, -40},
                                                   .size = {200, 200}});
    // Laid out once at 1080 × 1920 first, so the second step has to replace positions that already
    // exist.
    s.harness.Step();
    s.scene().screen() = {768, 1024};  // wider: the canvas is 1440 reference pixels across now
    s.harness.Step();
    ExpectNear(corner.anchoredPosition(), {-40, -40});
    ExpectNear(Vector2(corner.transform().position()),
               {768 - 40 * 1024 / 1920.0f, 1024 - 40 * 1024 / 1920.0f});
}

TEST(UiLayout, MovingTheTransformMovesTheAnchoredPosition) {
    UiTestScene s;
    auto& coin =
        s.Add<RectTransform>("coin", {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .position = {100, 100}});
    s.harness.Step();
    coin.transform().SetPosition({300, 500, 0});  // a flight tween writes world positions
    // No step in between: the anchored position is worked out from the moved transform. Anchors at
    // the bottom left and a scale of 1 make both values the same numbers.
    ExpectNear(coin.anchoredPosition(), {300, 500});
    coin.SetAnchoredPosition({0, 0});
    s.harness.Step();
    ExpectNear(Vector2(coin.transform().position()), {0, 0});
}

TEST(UiLayout, ChangingAnchorsKeepsTheAnchoredPosition) {
    UiTestScene s;
    auto& rect = s.Add<RectTransform>("late anchors", {.position = {10, 20}});
    rect.SetAnchors({0, 1}, {0, 1});
    EXPECT_EQ(rect.anchoredPosition(), Vector2(10, 20));
    s.harness.Step();
    // The top-left anchor is (0, 1920), so (10, 20) lands at (10, 1940); about the default centre
    // it would have been (550, 980).
    ExpectNear(Vector2(rect.transform().position()), {10, 1940});
}

TEST(UiLayout, ReparentingKeepsTheWorldPosition) {
    UiTestScene s;
    auto& panel = s.Add<RectTransform>(
        "panel", {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .size = {500, 500}});
    auto& item = s.Add<RectTransform>("item", {.position = {100, 0}});
    s.harness.Step();
    const glm::vec3 before = item.transform().position();
    item.transform().SetParent(&panel.transform());
    s.harness.Step();
    // The item stays at (640, 960), outside the panel; measured from the panel's centre (250,
    // 250), its anchored position has to become (390, 710) for that.
    ExpectNear(Vector2(item.transform().position()), Vector2(before));
}

TEST(UiLayout, SliderFillSpansTheValue) {
    struct Case {
        float value;
        float shown;
    };
    for (const Case& c : {Case{0.25f, 0.25f}, Case{1.5f, 1.0f}, Case{-1.0f, 0.0f},
                          Case{std::numeric_limits<float>::quiet_NaN(), 0.0f}}) {
        SCOPED_TRACE(c.value);
        UiTestScene s;
        auto& slider = s.Add<engine::UiSlider>("progress", {.size = {800, 40}});
        auto& fill = s.Add<RectTransform>("fill", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}},
                                          &slider.gameObject());
        auto& head = s.Add<RectTransform>(
            "head", {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .size = {30, 30}}, &slider.gameObject());
        slider.SetFillRect(&fill);
        slider.SetHandleRect(&head);
        // Starts from 0.6, so the cases that end at 0 can't pass just because the value was never
        // changed; NaN has to replace it with 0.
        slider.SetValue(0.6f);
        slider.SetValue(c.value);
        s.harness.Step();
        EXPECT_FLOAT_EQ(slider.value(), c.shown);
        // The slider is 800 wide round x = 540, so its left end is 140. A value of 0.25 gives a
        // fill 200 wide and a handle at 340; 1.5 is held at 1 and puts the handle at 940.
        EXPECT_NEAR(fill.size().x, 800 * c.shown, 1e-3f);
        EXPECT_NEAR(fill.screenRect().center.x - fill.screenRect().halfSize.x, 140, 1e-3f);  // left end stays
        EXPECT_NEAR(head.transform().position().x, 140 + 800 * c.shown, 1e-3f);
    }
}

}  // namespace
