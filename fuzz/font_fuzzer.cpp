// Feeds arbitrary bytes to the font check, then, when it passes, has stb_truetype read the font the
// way the game's font baking does (metrics, a few glyphs' outlines and distance fields, kerning).
// stb is built into this target with the sanitizers, so any read of stb's past the bytes is caught:
// whatever the check lets through must be safe for stb. The system's fonts are the seeds (see
// CMakeLists.txt).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/render/FontFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::FontFile font;
    std::string problem;
    if (!font.Open(std::span<const unsigned char>(data, size), problem)) return 0;
    const stbtt_fontinfo& info = font.info();
    // A small size keeps each run short; the reads do not depend on it.
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, 12.0f);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    constexpr char32_t kCharacters[] = {U'?', U' ', U'A', U'V', U'g', U'\u00E9', U'\u2026', U'\u20AC'};
    for (char32_t c : kCharacters) {
        int glyph = 0;
        if (!font.FindGlyph(c, glyph, problem)) return 0;
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&info, glyph, &advance, &bearing);
        int width = 0, height = 0, x = 0, y = 0;
        if (unsigned char* field =
                stbtt_GetGlyphSDF(&info, scale, glyph, 2, 128, 32.0f, &width, &height, &x, &y))
            stbtt_FreeSDF(field, nullptr);
    }
    if (info.kern || info.gpos)
        for (char32_t a : {U'A', U'V', U'g'})
            for (char32_t b : {U'A', U'V', U'g'})
                (void)stbtt_GetCodepointKernAdvance(&info, static_cast<int>(a), static_cast<int>(b));
    return 0;
}
