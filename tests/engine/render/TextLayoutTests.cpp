/*
 * Checks how text is measured and laid out, how font loading reports failure, and how a text label
 * follows its text. The layout tests share a fixture that fetches the default font and skips them
 * if it is not installed. They compare glyph boxes and block sizes with MeasureText or with each
 * other, so few numbers depend on the font itself.
 */
#include <gtest/gtest.h>

#include "engine/render/Fonts.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TextLayout.h"
#include "support/SceneHarness.h"

namespace {

using engine::Font;
using engine::LayoutText;
using engine::MeasureText;
using engine::TextAlign;
using engine::TextLayout;

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        font = engine::Fonts::Default();
        if (!font) GTEST_SKIP() << "DejaVu Sans is not installed (package fonts-dejavu-core)";
    }
    // Left and right ends of all glyph boxes. The starting values are reversed so that the first
    // glyph replaces both; a layout without glyphs returns them unchanged, with left greater than
    // right.
    static std::pair<float, float> Extent(const TextLayout& layout) {
        float left = 1e9f, right = -1e9f;
        for (const auto& g : layout.glyphs) {
            left = std::min(left, g.min.x);
            right = std::max(right, g.max.x);
        }
        return {left, right};
    }
    std::shared_ptr<const Font> font;
};

TEST_F(TextLayoutTest, WidthGrowsWithTheTextAndScalesWithTheSize) {
    const float one = MeasureText(*font, "W", 10);
    EXPECT_GT(one, 5.0f);
    EXPECT_LT(one, 12.0f);
    // Holds only while the font does not kern one W against the next.
    EXPECT_NEAR(MeasureText(*font, "WWWW", 10), 4 * one, 0.01f);
    EXPECT_NEAR(MeasureText(*font, "WWWW", 30), 3 * MeasureText(*font, "WWWW", 10), 0.01f);
    EXPECT_LT(MeasureText(*font, "iiii", 10), MeasureText(*font, "WWWW", 10));
    EXPECT_EQ(MeasureText(*font, "", 10), 0.0f);
}

TEST_F(TextLayoutTest, KerningPullsPairsTogether) {
    EXPECT_LT(MeasureText(*font, "AV", 100), MeasureText(*font, "A", 100) + MeasureText(*font, "V", 100));
}

TEST_F(TextLayoutTest, AlignmentPutsTheLineOnTheOrigin) {
    struct Case {
        TextAlign align;
        float offsetOfLeftEnd;  // in widths of the line
    };
    const float width = MeasureText(*font, "+5$", 20);
    // For a line of width w the ends should be 0 and w for left, -w/2 and w/2 for centre, and -w
    // and 0 for right alignment.
    for (const Case& c :
         {Case{TextAlign::Left, 0.0f}, Case{TextAlign::Center, -0.5f}, Case{TextAlign::Right, -1.0f}}) {
        TextLayout layout;
        LayoutText(*font, "+5$", 20, c.align, layout);
        EXPECT_NEAR(layout.size.x, width, 1e-4f);
        const auto [left, right] = Extent(layout);
        // Glyph boxes carry the distance field's margin around the ink, so allow a few pixels.
        EXPECT_NEAR(left, c.offsetOfLeftEnd * width, 4.0f);
        EXPECT_NEAR(right, (c.offsetOfLeftEnd + 1.0f) * width, 4.0f);
    }
}

TEST_F(TextLayoutTest, LinesStackDownAndTheBlockIsCentredVertically) {
    TextLayout one, three;
    LayoutText(*font, "Lvl 1", 10, TextAlign::Center, one);
    LayoutText(*font, "Lvl 1\nLvl 2\nLonger line", 10, TextAlign::Center, three);
    // The line height is a multiple of the font size, so two more lines at size 10 add 2 *
    // lineHeight * 10.
    EXPECT_NEAR(three.size.y - one.size.y, 2 * font->lineHeight() * 10, 1e-4f);
    EXPECT_NEAR(three.size.x, MeasureText(*font, "Longer line", 10), 1e-4f);
    float top = -1e9f, bottom = 1e9f;
    for (const auto& g : three.glyphs) {
        top = std::max(top, g.max.y);
        bottom = std::min(bottom, g.min.y);
    }
    // Equal distances above and below zero cancel out. The slack is for the ink, which need not
    // fill the first and last lines evenly.
    EXPECT_NEAR(top + bottom, 0.0f, 3.0f) << "centred on y = 0";
}

TEST_F(TextLayoutTest, UnknownCharactersDrawAsAQuestionMarkAndSpacesDrawNothing) {
    // The three bytes encode one character, so the width must be that of one question mark, not
    // three.
    EXPECT_FLOAT_EQ(MeasureText(*font, "\xE4\xB8\xAD", 10), MeasureText(*font, "?", 10));  // U+4E2D
    // A lead byte whose continuation byte is missing must also yield a single question mark,
    // without reading on past the end.
    EXPECT_FLOAT_EQ(MeasureText(*font, "\xC3", 10), MeasureText(*font, "?", 10)) << "cut UTF-8";
    TextLayout layout;
    LayoutText(*font, "a b", 10, TextAlign::Left, layout);
    // The space takes up width but makes no glyph, which leaves those of a and b.
    EXPECT_EQ(layout.glyphs.size(), 2u);
    EXPECT_GT(MeasureText(*font, "\xE2\x82\xAC", 10), 0.0f) << "the euro sign is baked";
}

TEST(Fonts, AMissingFontNamesTheFileTheFoldersAndThePackage) {
    const auto loaded = engine::Fonts::Find("DejaVuSans.ttf", {"/nonexistent/fonts", "/also/missing"});
    EXPECT_FALSE(loaded);
    // Each part is looked for separately, so the wording and order of the message may change
    // freely.
    for (const char* part : {"DejaVuSans.ttf", "/nonexistent/fonts", "/also/missing", "fonts-dejavu-core"})
        EXPECT_NE(loaded.error.find(part), std::string::npos) << loaded.error;
}

TEST(Fonts, ANonFontFileIsRefusedWithItsName) {
    const auto loaded = Font::Load("/etc/hostname");
    EXPECT_FALSE(loaded);
    EXPECT_NE(loaded.error.find("/etc/hostname"), std::string::npos) << loaded.error;
}

TEST(TextLabel, RelaysOutOnlyWhenItsTextChanges) {
    if (!engine::Fonts::Default()) GTEST_SKIP() << "DejaVu Sans is not installed";
    testing_support::SceneHarness h;
    auto& label = h.scene().CreateObject("flyer").AddComponent<engine::TextLabel>("+1$");
    label.SetFontSize(2.0f);
    const TextLayout* layout = &label.layout();
    // The width is copied out as a number before SetText, since the layout behind the pointer may
    // hold the new text afterwards.
    const float width = layout->size.x;
    EXPECT_NEAR(width, MeasureText(*engine::Fonts::Default(), "+1$", 2.0f), 1e-5f);
    label.SetText("+10$");
    EXPECT_GT(label.layout().size.x, width);
    EXPECT_EQ(label.layout().glyphs.size(), 4u);
}

}  // namespace
