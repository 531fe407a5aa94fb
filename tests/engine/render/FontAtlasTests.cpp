#include <gtest/gtest.h>

#include "engine/render/Font.h"
#include "engine/render/Fonts.h"
#include "engine/render/TextLabel.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderTestScene.h"

namespace {

using engine::Font;

// A font lays its atlas out at load and draws a glyph's field into it only once text has used the glyph and
// the atlas is read (by the screen): a headless run never bakes, a first frame bakes what it shows.
class FontAtlas : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Loaded<Font> loaded = engine::Fonts::Find("DejaVuSans.ttf", engine::Fonts::SearchFolders());
        if (!loaded) GTEST_SKIP() << "DejaVu Sans is not installed (package fonts-dejavu-core)";
        font = loaded.value;
    }
    /// The atlas's alpha in the middle of the glyph's field (inside the outline for these letters).
    float FieldAtMiddle(char32_t c) const {
        const engine::Glyph& g = font->GetGlyph(c);
        const engine::Vector2 uv = (g.uvMin + g.uvMax) * 0.5f;
        const engine::Texture& atlas = *font->atlas();
        return atlas
            .GetPixel(static_cast<int>(uv.x * static_cast<float>(atlas.width())),
                      static_cast<int>(uv.y * static_cast<float>(atlas.height())))
            .a;
    }
    std::shared_ptr<const Font> font;
};

TEST_F(FontAtlas, AGlyphsFieldIsDrawnOnceTextUsesItAndTheAtlasIsRead) {
    const engine::Texture& atlas = *font->atlas();
    EXPECT_FALSE(atlas.HasDeferred()) << "nothing used yet";
    const uint32_t laidOut = atlas.revision();
    const engine::Glyph& l = font->GetGlyph(U'l');
    EXPECT_GT(l.advance, 0.0f) << "metrics at once";
    EXPECT_TRUE(atlas.HasDeferred());
    EXPECT_NE(atlas.revision(), laidOut) << "the screen uploads the atlas again";
    EXPECT_GT(FieldAtMiddle(U'l'), 0.5f) << "inside the outline";
    EXPECT_FALSE(atlas.HasDeferred());

    // 'I' is laid out but not used: its place is empty (another copy of the font shows where it lies).
    const std::shared_ptr<const Font> twin =
        engine::Fonts::Find("DejaVuSans.ttf", engine::Fonts::SearchFolders()).value;
    const engine::Glyph& i = twin->GetGlyph(U'I');
    const engine::Vector2 uv = (i.uvMin + i.uvMax) * 0.5f;
    EXPECT_EQ(atlas
                  .GetPixel(static_cast<int>(uv.x * static_cast<float>(atlas.width())),
                            static_cast<int>(uv.y * static_cast<float>(atlas.height())))
                  .a,
              0.0f);
    EXPECT_GT(FieldAtMiddle(U'I'), 0.5f) << "drawn once used";
    EXPECT_GT(FieldAtMiddle(U'l'), 0.5f) << "a later bake leaves earlier fields";
}

TEST_F(FontAtlas, ABlankOrAReusedGlyphQueuesNothing) {
    (void)FieldAtMiddle(U'H');
    const uint32_t revision = font->atlas()->revision();
    font->GetGlyph(U' ');
    font->GetGlyph(U'H');
    EXPECT_FALSE(font->atlas()->HasDeferred());
    EXPECT_EQ(font->atlas()->revision(), revision);
}

TEST_F(FontAtlas, AHeadlessFrameOfTextBakesNothing) {
    render_test::RenderTestScene s;
    auto& label = s.scene().CreateObject("label").AddComponent<engine::TextLabel>("Bake me not");
    label.SetFont(font);
    s.harness.Step(3);
    ASSERT_FALSE(s.frame().transparent.empty()) << "the label is drawn";
    EXPECT_TRUE(font->atlas()->HasDeferred()) << "its glyphs wait for a screen to read the atlas";
}

}  // namespace
