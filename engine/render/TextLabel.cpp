/*
 * Keeps a piece of text, lays it out on demand and appends its glyphs as world-space quads.
 * Setters that move glyphs mark the cached layout dirty, and layout() rebuilds it at the next
 * read. Colour, outline and transform are applied while appending, so they leave the layout alone.
 */
#include "engine/render/TextLabel.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/render/Fonts.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WorldQuad.h"

namespace engine {

TextLabel::TextLabel(std::string text) : text_(std::move(text)) {}

void TextLabel::OnEnable() {
    scene().System<RenderSystem>().Add(*this);
}

void TextLabel::OnDisable() {
    if (auto* system = scene().FindSystem<RenderSystem>()) system->Remove(*this);
}

void TextLabel::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layoutDirty_ = true;
}

void TextLabel::SetFont(std::shared_ptr<const Font> font) {
    font_ = std::move(font);
    layoutDirty_ = true;
}

void TextLabel::SetFontSize(float size) {
    fontSize_ = size;
    layoutDirty_ = true;
}

void TextLabel::SetAlignment(TextAlign align) {
    align_ = align;
    layoutDirty_ = true;
}

void TextLabel::SetOutline(const Color& color, float width) {
    outlineColor_ = color;
    outlineWidth_ = std::max(width, 0.0f);
}

const Font* TextLabel::resolvedFont() const {
    if (font_) return font_.get();
    // Looked up once, on the first call that finds no font set, and then shared by all labels.
    static const std::shared_ptr<const Font> fallback = Fonts::Default(FontWeight::Regular);
    return fallback.get();
}

const TextLayout& TextLabel::layout() const {
    if (layoutDirty_) {
        if (const Font* font = resolvedFont())
            LayoutText(*font, text_, fontSize_, align_, layout_);
        else
            layout_ = {};
        layoutDirty_ = false;
    }
    return layout_;
}

void TextLabel::AppendQuads(std::vector<QuadVertex>& out) const {
    const Font* font = resolvedFont();
    // The size check also keeps the outline's division by fontSize_ below from dividing by zero.
    if (!font || color_.a <= 0.0f || fontSize_ <= 0.0f) return;
    const Matrix4& toWorld = transform().localToWorldMatrix();
    // Outlines of all glyphs go first so that no glyph's outline covers its neighbour's fill.
    if (outlineWidth_ > 0.0f) {
        // The outline lowers the edge threshold from 0.5 by its width in ems times fieldPerEm:
        // width 0.1 at font size 1 with 3 per em gives 0.2. Wider outlines stop at 0.02.
        const float edge = std::max(0.5f - outlineWidth_ / fontSize_ * font->fieldPerEm(), 0.02f);
        // The outline's alpha is scaled by the text's, so fading the label fades both together.
        const Color outline(outlineColor_.r, outlineColor_.g, outlineColor_.b, outlineColor_.a * color_.a);
        for (const GlyphQuad& g : layout().glyphs)
            AppendLocalQuad(out, toWorld, g.min, g.max, g.uvMin, g.uvMax, outline, QuadStyle::Text, outline,
                            edge);
    }
    for (const GlyphQuad& g : layout().glyphs)
        AppendLocalQuad(out, toWorld, g.min, g.max, g.uvMin, g.uvMax, color_, QuadStyle::Text);
}

}  // namespace engine
