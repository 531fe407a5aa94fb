/*
 * Turns UI draw lists into overlay vertices and draws and checks the result, first with lists
 * filled by hand and then with one produced by a live canvas. The hand-made lists go through
 * AppendOverlay into a fresh packet for each case, so counts start at zero. The last test steps a
 * whole scene and follows the revision number, which must move when the laid-out list changes and
 * stay put otherwise. Tests that place glyphs are skipped where the bold default font is missing.
 */
#include <gtest/gtest.h>

#include "engine/render/Fonts.h"
#include "engine/render/FramePacket.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/UiOverlay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "support/SceneHarness.h"

namespace {

using engine::Color;
using engine::FramePacket;
using engine::UiDrawList;
using engine::UiQuad;
using engine::UiText;

// Sets only the text and its rectangle; size, alignment and the rest keep their defaults unless a
// test changes them.
UiText Text(const char* text, engine::Vector2 min, engine::Vector2 max) {
    UiText t;
    t.text = text;
    t.min = min;
    t.max = max;
    return t;
}

TEST(UiOverlay, ItemsShareADrawUntilTheirSpriteTexturesDiffer) {
    if (!engine::Fonts::Default(engine::FontWeight::Bold))
        GTEST_SKIP() << "DejaVu Sans Bold is not installed";
    // Both textures hold the same white pixels, so only their being separate objects can split a
    // draw.
    const auto a = std::make_shared<engine::Texture>(2, 2, Color::White());
    const auto b = std::make_shared<engine::Texture>(2, 2, Color::White());
    struct Case {
        const char* name;
        std::vector<const engine::Texture*> sprites;  // null: a plain quad; a text item sits between each
        size_t draws;
    };
    // A plain quad fits into a draw with any sprite, so a draw ends only when a second, different
    // sprite arrives. For a, b, a that happens twice, giving 3 draws: the last a cannot go back to
    // the first draw without changing what lies on top.
    const Case cases[] = {
        {"plain quads and text", {nullptr, nullptr, nullptr}, 1},
        {"one sprite among plain quads", {nullptr, a.get(), nullptr}, 1},
        {"two sprites", {a.get(), nullptr, b.get()}, 2},
        {"the same sprite again", {a.get(), b.get(), a.get()}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiDrawList list;
        for (const engine::Texture* sprite : c.sprites) {
            UiQuad q{{0, 0}, {10, 10}};
            q.texture = sprite;
            list.items.push_back(q);
            list.items.push_back(Text("1", {0, 0}, {10, 10}));
        }
        FramePacket frame;
        engine::AppendOverlay(list, frame);
        EXPECT_EQ(frame.ui.size(), c.draws);
        // Each quad has four vertices of its own, so the draws' quad counts times 4 must equal the
        // vertex total; a quad left out or covered by two draws would upset the sum.
        uint32_t quads = 0;
        for (const auto& d : frame.ui) quads += d.quadCount;
        EXPECT_EQ(quads * 4, frame.uiVertices.size()) << "every quad drawn once";
    }
}

TEST(UiOverlay, TextSitsInItsRectangleByItsAlignment) {
    if (!engine::Fonts::Default(engine::FontWeight::Bold))
        GTEST_SKIP() << "DejaVu Sans Bold is not installed";
    struct Case {
        engine::TextAlign align;
        float expectedCentre;
    };
    // The rectangle runs from x 100 to 400. Text of this width is centred at 100 + width / 2 when
    // flush left, at 250 in the middle and at 400 - width / 2 when flush right.
    const float width = engine::MeasureText(*engine::Fonts::Default(engine::FontWeight::Bold), "HUD", 40);
    for (const Case& c :
         {Case{engine::TextAlign::Left, 100 + width / 2}, Case{engine::TextAlign::Center, 250},
          Case{engine::TextAlign::Right, 400 - width / 2}}) {
        UiDrawList list;
        UiText t = Text("HUD", {100, 500}, {400, 600});
        t.fontSize = 40;
        t.align = c.align;
        list.items.push_back(t);
        FramePacket frame;
        engine::AppendOverlay(list, frame);
        // The bounds start inside out, so the first vertex replaces all four. If no vertices were
        // added, left and right would average to 0 and the check would fail.
        float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
        for (const auto& v : frame.uiVertices) {
            left = std::min(left, v.position.x);
            right = std::max(right, v.position.x);
            bottom = std::min(bottom, v.position.y);
            top = std::max(top, v.position.y);
        }
        EXPECT_NEAR((left + right) / 2, c.expectedCentre, 2.0f);
        // 550 is halfway between 500 and 600. The wider tolerance allows for glyph shapes that do
        // not fill the line evenly.
        EXPECT_NEAR((bottom + top) / 2, 550.0f, 4.0f);
    }
}

TEST(UiOverlay, EmptyAndInvisibleItemsAddNothing) {
    UiDrawList list;
    list.items.push_back(UiQuad{{5, 5}, {5, 50}});                 // no width
    list.items.push_back(UiQuad{{0, 0}, {9, 9}, Color::Clear()});  // no alpha
    UiQuad unfilled{{0, 0}, {9, 9}};
    // The quad has size and colour, so the zero fill alone must keep it out.
    unfilled.fillAmount = 0;
    list.items.push_back(unfilled);
    list.items.push_back(Text("", {0, 0}, {9, 9}));
    FramePacket frame;
    engine::AppendOverlay(list, frame);
    EXPECT_TRUE(frame.ui.empty());
    EXPECT_TRUE(frame.uiVertices.empty());
}

TEST(UiOverlay, TheUiSystemsListIsLaidOutAgainOnlyWhenItChanged) {
    testing_support::SceneHarness h;
    // Made before the UI, so its Draw runs before the UI's: it must bring the list up to date itself.
    auto& renderer = h.scene().System<engine::RenderSystem>();
    h.scene().CreateObject("Canvas").AddComponent<engine::Canvas>();
    auto& object = h.scene().CreateObject("Image", &h.scene().Find("Canvas")->transform());
    object.AddComponent<engine::RectTransform>();
    auto& image = object.AddComponent<engine::UiImage>();
    image.SetColor(Color::Red());
    h.Step();
    // One image makes one quad, hence four vertices; the assert also guards the reads of vertex 0
    // below.
    ASSERT_EQ(renderer.lastFrame().uiVertices.size(), 4u);
    EXPECT_EQ(Color(renderer.lastFrame().uiVertices[0].color), Color::Red())
        << "this frame's list, not last frame's";
    const uint32_t revision = renderer.lastFrame().uiRevision;
    // Three more steps with nothing changed must not lay the list out again, so the revision stays
    // the same.
    h.Step(3);
    EXPECT_EQ(renderer.lastFrame().uiRevision, revision);

    image.SetColor(Color::Green());
    h.Step();
    EXPECT_NE(renderer.lastFrame().uiRevision, revision);
    EXPECT_EQ(Color(renderer.lastFrame().uiVertices[0].color), Color::Green());
}

}  // namespace
