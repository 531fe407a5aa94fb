#pragma once

#include <string_view>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class Font;

struct GlyphQuad {
    Vector2 min{0.0f};
    Vector2 max{0.0f};
    Vector2 uvMin{0.0f};
    Vector2 uvMax{0.0f};
};

/// Text placed in the caller's units (pixels for the overlay, world units for labels).
struct TextLayout {
    std::vector<GlyphQuad> glyphs;
    Vector2 size{0.0f};  // widest line, all lines from the top ascender to the bottom descender
};

/// Lays UTF-8 text out at an em size: lines ('\n') run downward, the block is centred vertically on
/// y = 0 and each line's left end, centre or right end sits on x = 0. Reuses out's storage.
void LayoutText(const Font& font, std::string_view text, float size, TextAlign align, TextLayout& out);
/// The width of the widest line.
float MeasureText(const Font& font, std::string_view text, float size);

}  // namespace engine
