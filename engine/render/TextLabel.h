#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/TextLayout.h"

namespace engine {

class Font;
struct QuadVertex;

/// Text in the world, in the node's XY plane facing -Z like a sprite, vertically centred on the
/// node and aligned on it by its left end, centre or right end. Blended and sorted.
class TextLabel final : public Component {
public:
    explicit TextLabel(std::string text = {});

    void OnEnable() override;
    void OnDisable() override;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    /// Null draws DejaVu Sans.
    const std::shared_ptr<const Font>& font() const { return font_; }
    void SetFont(std::shared_ptr<const Font> font);
    /// The em size in local units.
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size);
    void SetAlignment(TextAlign align);

    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    float alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    /// An outline of width local units around each glyph (up to about a sixth of the font size).
    const Color& outlineColor() const { return outlineColor_; }
    float outlineWidth() const { return outlineWidth_; }
    void SetOutline(const Color& color, float width);

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    /// The glyphs in local units; empty when no font can be found.
    const TextLayout& layout() const;
    /// The font drawn with (the default when none is set); null when the font files are missing.
    const Font* resolvedFont() const;
    void AppendQuads(std::vector<QuadVertex>& out) const;

private:
    friend class RenderSystem;

    std::string text_;
    std::shared_ptr<const Font> font_;
    float fontSize_ = 1.0f;
    TextAlign align_ = TextAlign::Center;
    Color color_ = Color::White();
    Color outlineColor_ = Color::Black();
    float outlineWidth_ = 0.0f;
    int sortingOrder_ = 0;
    uint32_t slot_ = UINT32_MAX;
    mutable TextLayout layout_;
    mutable bool layoutDirty_ = true;
};

}  // namespace engine
