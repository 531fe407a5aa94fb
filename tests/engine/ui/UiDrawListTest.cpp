/*
 * Checks the list of quads and texts that the UI hands over for drawing: its contents, order,
 * colours and sizes, and when it is rebuilt. Each test builds a small UI in a UiTestScene, steps
 * the harness so the UI processes it, then reads the draw list or the rebuild counter. Two helpers
 * give images distinct red values and read them back, which turns drawing order into a plain list
 * of numbers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using engine::Color;
using engine::UiImage;
using engine::UiLabel;
using engine::UiQuad;
using ui_test::UiTestScene;

// Each image is told apart by its red channel.
UiImage& Tagged(UiTestScene& s, const char* name, float tag, engine::GameObject* parent = nullptr) {
    auto& image = s.Add<UiImage>(name, {}, parent);
    // With no tint in play, red comes back exactly as given, so the tests can compare floats for
    // equality.
    image.SetColor({tag, 0, 0, 1});
    return image;
}

// Keeps the order of the list and skips items that are not quads, so a label leaves no gap or
// placeholder in the result.
std::vector<float> Tags(const engine::UiDrawList& list) {
    std::vector<float> tags;
    for (const auto& item : list.items)
        if (const auto* quad = std::get_if<UiQuad>(&item)) tags.push_back(quad->color.r);
    return tags;
}

TEST(UiDrawList, HierarchyOrderWithinACanvasAndSortingOrderAcrossCanvases) {
    UiTestScene s;
    auto& overlay = s.AddCanvas("popups", 5);  // made before the HUD items, drawn after them
    auto& parent = Tagged(s, "parent", 0.1f);
    auto& childA = Tagged(s, "child A", 0.2f, &parent.gameObject());
    Tagged(s, "grandchild", 0.3f, &childA.gameObject());
    Tagged(s, "child B", 0.4f, &parent.gameObject());
    Tagged(s, "sibling", 0.5f);
    Tagged(s, "popup", 0.9f, &overlay.gameObject());
    // Made last but drawn first, because sorting order -1 comes before the canvas of the HUD
    // items. Within that canvas the walk is depth first: parent, child A, grandchild, child B,
    // then sibling.
    auto& back = s.AddCanvas("backdrop", -1);
    Tagged(s, "backdrop", 0.05f, &back.gameObject());
    s.harness.Step();
    EXPECT_EQ(Tags(s.ui().drawList()), (std::vector<float>{0.05f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.9f}));
}

TEST(UiDrawList, SwitchedOffObjectsAndComponentsAreNotDrawn) {
    UiTestScene s;
    auto& hidden = Tagged(s, "hidden", 0.1f);
    Tagged(s, "under hidden", 0.2f, &hidden.gameObject());
    auto& disabled = Tagged(s, "disabled", 0.3f);
    Tagged(s, "under disabled", 0.4f, &disabled.gameObject());
    Tagged(s, "clear", 0.5f).SetColor(Color::Clear());
    // Deactivating an object takes its whole subtree away, here 0.1 and 0.2, while disabling a
    // component removes just its own image, 0.3. The fully transparent 0.5 is left out too, so 0.4
    // remains.
    hidden.gameObject().SetActive(false);
    disabled.SetEnabled(false);  // its children still draw
    s.harness.Step();
    EXPECT_EQ(Tags(s.ui().drawList()), (std::vector<float>{0.4f}));
}

TEST(UiDrawList, CanvasGroupsMultiplyAlphaOfEverythingBelow) {
    UiTestScene s;
    auto& outer = s.Add<engine::CanvasGroup>("popup");
    outer.SetAlpha(0.5f);
    auto& inner = s.Add<engine::CanvasGroup>("panel", {}, &outer.gameObject());
    // Nested groups multiply: 0.5 × 0.5 leaves 0.25 for what is below. The image goes from 0.8 to
    // 0.2 and the label from 1 to 0.25.
    inner.SetAlpha(0.5f);
    auto& image = s.Add<UiImage>("image", {}, &inner.gameObject());
    image.SetColor({1, 1, 1, 0.8f});
    auto& label = s.Add<UiLabel>("label", {}, &inner.gameObject());
    label.SetText("Lv. 3");
    label.SetOutline({0, 0, 0, 1}, 4);
    // Lies outside both groups, so its alpha must stay at 1.
    s.Add<UiImage>("beside");
    s.harness.Step();

    const auto& items = s.ui().drawList().items;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_FLOAT_EQ(std::get<UiQuad>(items[0]).color.a, 0.2f);
    EXPECT_FLOAT_EQ(std::get<engine::UiText>(items[1]).color.a, 0.25f);
    EXPECT_FLOAT_EQ(std::get<engine::UiText>(items[1]).outlineColor.a, 1.0f);  // faded once, with the text
    EXPECT_FLOAT_EQ(std::get<UiQuad>(items[2]).color.a, 1.0f);
}

TEST(UiDrawList, PressedButtonTintsItsSubtreeUntilReleased) {
    UiTestScene s;
    auto& button = s.Add<engine::UiButton>("button", {.size = {400, 200}});
    button.SetPressedTint({0.5f, 0.5f, 0.5f, 1});
    // This image sits on the button's own object and the label on a child, so the two expected
    // values show that the tint reaches both: red 1 × 0.5 = 0.5.
    button.gameObject().AddComponent<UiImage>();
    s.Add<UiLabel>("label", {}, &button.gameObject()).SetText("Play");
    // The generic visitor reads the colour of quads and texts alike, so the label is counted here,
    // unlike in Tags.
    const auto colours = [&] {
        std::vector<float> reds;
        for (const auto& item : s.ui().drawList().items)
            reds.push_back(std::visit([](const auto& i) { return i.color.r; }, item));
        return reds;
    };
    s.harness.PointerDown({540, 960});
    s.harness.Step();
    EXPECT_EQ(colours(), (std::vector<float>{0.5f, 0.5f}));
    s.harness.PointerUp({540, 960});
    s.harness.Step();
    EXPECT_EQ(colours(), (std::vector<float>{1.0f, 1.0f}));
}

TEST(UiDrawList, QuadsAndTextFollowCanvasAndTransformScale) {
    UiTestScene s(540, 960);  // half the reference
    auto& image = s.Add<UiImage>("coin", {.size = {200, 100}});
    image.SetCornerRadius(20);
    auto& label = s.Add<UiLabel>("count", {.size = {200, 100}});
    label.SetText("120");
    label.SetFontSize(60);
    label.transform().SetLocalScale({1.25f, 1.25f, 1});  // mid-pulse
    // The canvas scale is 0.5, so the 200 wide coin becomes 100 and its corner radius 10. The
    // label's own scale multiplies on top: font 60 × 0.5 × 1.25 = 37.5 and height 100 × 0.5 × 1.25
    // = 62.5.
    s.harness.Step();
    const auto& items = s.ui().drawList().items;
    const auto& quad = std::get<UiQuad>(items[0]);
    EXPECT_FLOAT_EQ(quad.max.x - quad.min.x, 100);
    EXPECT_FLOAT_EQ(quad.cornerRadius, 10);
    const auto& text = std::get<engine::UiText>(items[1]);
    EXPECT_FLOAT_EQ(text.fontSize, 37.5f);
    EXPECT_FLOAT_EQ(text.max.y - text.min.y, 62.5f);
}

TEST(UiDrawList, EmptyScreenDrawsAndHitsNothingUntilItComesBack) {
    UiTestScene s;
    s.Add<engine::UiButton>("button").gameObject().AddComponent<UiImage>();
    // screen() gives a reference, so the size is written in place. The zero size must leave no
    // lasting effect: restoring it below brings back both drawing and hit testing.
    s.scene().screen() = {0, 0};  // a minimised window
    s.harness.Step();
    EXPECT_TRUE(s.ui().drawList().items.empty());
    EXPECT_EQ(s.ui().HitTest({0, 0}), nullptr);
    s.scene().screen() = {1080, 1920};
    s.harness.Step();
    EXPECT_EQ(s.ui().drawList().items.size(), 1u);
    EXPECT_NE(s.ui().HitTest({540, 960}), nullptr);
}

// A still UI must not rebuild; each kind of change rebuilds once, and only a real change does.
TEST(UiDrawList, RebuildsOnlyWhenSomethingChanged) {
    // `rebuilds` is how far the counter must move in the frames after `change` has run.
    struct Case {
        const char* name;
        std::function<void(UiTestScene&, UiLabel&)> change;
        uint64_t rebuilds;
    };
    const std::vector<Case> cases = {
        {"nothing", [](UiTestScene&, UiLabel&) {}, 0},
        {"sameText", [](UiTestScene&, UiLabel& l) { l.SetText("120"); }, 0},
        {"newText", [](UiTestScene&, UiLabel& l) { l.SetText("130"); }, 1},
        {"colour",
         [](UiTestScene&, UiLabel& l) {
             l.SetColor({1, 0, 0, 1});
         },
         1},
        {"scaleTween",
         [](UiTestScene&, UiLabel& l) {
             l.transform().SetLocalScale({1.1f, 1.1f, 1});
         },
         1},
        {"parentMoved",
         [](UiTestScene&, UiLabel& l) {
             // Moving the panel shifts the ten icons and the label with it, yet the whole move
             // must cost a single rebuild.
             l.transform().parent()->Translate({5, 0, 0});
         },
         1},
        {"anchoredPosition",
         [](UiTestScene&, UiLabel& l) {
             l.rectTransform().SetAnchoredPosition({0, 30});
         },
         1},
        {"deactivated", [](UiTestScene&, UiLabel& l) { l.gameObject().SetActive(false); }, 1},
        {"disabled", [](UiTestScene&, UiLabel& l) { l.SetEnabled(false); }, 1},
        {"newElement", [](UiTestScene& s, UiLabel&) { s.Add<UiImage>("new"); }, 1},
        {"screenResized",
         [](UiTestScene& s, UiLabel&) {
             s.scene().screen() = {768, 1024};
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiTestScene s;
        auto& panel = s.Add<engine::RectTransform>("panel", {.size = {600, 600}});
        for (int i = 0; i < 10; ++i) s.Add<UiImage>("icon", {}, &panel.gameObject());
        auto& label = s.Add<UiLabel>("coins", {}, &panel.gameObject());
        // The same text as in the "sameText" case, which therefore sets an equal value and must
        // not cause a rebuild.
        label.SetText("120");
        // Lets the first build happen before the counter is read, so it is not charged to the
        // change.
        s.harness.Step(3);
        const uint64_t before = s.ui().rebuildCount();
        c.change(s, label);
        // Five frames rather than one: a change that left the UI marked as dirty would push the
        // difference above 1.
        s.harness.Step(5);
        EXPECT_EQ(s.ui().rebuildCount() - before, c.rebuilds);
    }
}

}  // namespace
