/*
 * Places UTF-8 text as glyph quads around the origin, with y pointing up. Each line is walked in
 * em units, one decoded character at a time, adding kerning and advances to a pen. LayoutText
 * scales and aligns what the walk places, while MeasureText runs the same walk only for its width,
 * so the two agree.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/render/Font.h"

namespace engine {

namespace {

// Decodes one UTF-8 character at i and moves past it; bad bytes read as U+FFFD.
char32_t NextCharacter(std::string_view s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i++);
    if (lead < 0x80) return lead;
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    // The mask keeps the lead byte's payload bits: E2 82 AC starts as 2, becomes 0x82, then
    // 0x20AC.
    char32_t c = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks a sequence is not consumed, so it is read next as a character of
        // its own.
        if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
        c = (c << 6) | (byte(i++) & 0x3F);
    }
    return c;
}

// Walks one line from i to its end or past its '\n'; calls place(glyph, pen) per character, in em units.
template <class Place>
float WalkLine(const Font& font, std::string_view text, size_t& i, Place&& place) {
    float pen = 0.0f;
    // Starts afresh on each line, so nothing is kerned across a line break.
    char32_t previous = 0;
    while (i < text.size()) {
        const char32_t c = NextCharacter(text, i);
        if (c == U'\n') break;
        pen += font.Kerning(previous, c);
        const Glyph& glyph = font.GetGlyph(c);
        place(glyph, pen);
        pen += glyph.advance;
        previous = c;
    }
    return pen;
}

}  // namespace

void LayoutText(const Font& font, std::string_view text, float size, TextAlign align, TextLayout& out) {
    out.glyphs.clear();
    out.size = {0.0f, 0.0f};
    const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    const float blockHeight = (font.ascent() - font.descent() + (lines - 1) * font.lineHeight()) * size;
    // With ascent 0.9, descent -0.2, line height 1.2, size 10 and two lines, the block is 23 high
    // and the baselines lie at 2.5 and -9.5, so the text spans 11.5 to -11.5.
    float baseline = blockHeight * 0.5f - font.ascent() * size;
    size_t i = 0;
    for (int line = 0; line < lines; ++line) {
        const size_t first = out.glyphs.size();
        const float width =
            WalkLine(font, text, i,
                     [&](const Glyph& g, float pen) {
                         // A glyph without width, such as a space, gets no quad, but WalkLine
                         // still adds its advance.
                         if (g.max.x <= g.min.x) return;
                         out.glyphs.push_back({Vector2(pen + g.min.x, g.min.y) * size + Vector2(0, baseline),
                                               Vector2(pen + g.max.x, g.max.y) * size + Vector2(0, baseline),
                                               g.uvMin, g.uvMax});
                     }) *
            size;
        // A line's width is known only after its walk, so its quads are placed from x = 0 and
        // shifted afterwards.
        const float shift = align == TextAlign::Left     ? 0.0f
                            : align == TextAlign::Center ? -width * 0.5f
                                                         : -width;
        for (size_t k = first; k < out.glyphs.size(); ++k) {
            out.glyphs[k].min.x += shift;
            out.glyphs[k].max.x += shift;
        }
        out.size.x = std::max(out.size.x, width);
        baseline -= font.lineHeight() * size;
    }
    out.size.y = blockHeight;
}

float MeasureText(const Font& font, std::string_view text, float size) {
    float widest = 0.0f;
    size_t i = 0;
    // Stopping after a final '\n' skips only an empty line, whose zero width cannot be the widest.
    do {
        widest = std::max(widest, WalkLine(font, text, i, [](const Glyph&, float) {}) * size);
    } while (i < text.size());
    return widest;
}

}  // namespace engine
