/*
 * Loads a font into a distance-field atlas whose layout is fixed at load but whose glyph pictures
 * are drawn only when first asked for. Prepare checks the file, measures the characters, packs
 * their boxes and creates an atlas with empty alpha. GetGlyph then hands out metrics at once and,
 * through Use, queues the glyph's place; the atlas runs Baker::Bake later to fill the queued
 * places. Font and the deferred fill share the Baker, which therefore owns the file's bytes.
 * Metrics are in ems, so they do not depend on the baking size.
 */
#include "engine/render/Font.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/render/FontFile.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

constexpr float kBakePixels = 48.0f;                 // em size of the baked field
constexpr int kPadding = 8;                          // field reach around each glyph, pixels
// The outline lies at 128, and each pixel away from it changes the value by 128 / 8 = 16, so the
// field reaches 0 just at the edge of the padding.
constexpr float kFieldPerPixel = 128.0f / kPadding;  // on the 0..255 scale
constexpr int kAtlasWidth = 1024;

constexpr char32_t kExtraCharacters[] = {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                         0x2026, 0x20AC, 0x2190, 0x2191, 0x2192, 0x2193};

// A character's place while the atlas is laid out, in pixels except for advance, which is in font
// units. Width and height stay 0 for a blank such as the space.
struct Laid {
    char32_t character;
    int glyph = 0;
    int width = 0, height = 0, xoff = 0, yoff = 0, advance = 0;
    int x = 0, y = 0;  // in the atlas, rows top first
};

}  // namespace

/// What the atlas's deferred fills need: the checked file, opened again on the first bake, and the glyphs
/// asked for since the last one.
struct Font::Baker {
    std::vector<unsigned char> file;
    FontFile opened;
    bool open = false;
    float scale = 0.0f;
    int atlasHeight = 0;
    std::vector<Place> queue;  // copies: the atlas, and this, may outlive the font

    // Draws every queued glyph into the atlas's pixels. If the file does not open or stb returns
    // no field, the glyph keeps its empty alpha and its advance still holds.
    void Bake(std::vector<uint8_t>& pixels) {
        if (!open) {
            std::string problem;  // none: the same bytes passed the check at load
            open = opened.Open(file, problem);
        }
        for (const Place& place : queue) {
            int width = 0, height = 0, xoff = 0, yoff = 0;
            unsigned char* field = open ? stbtt_GetGlyphSDF(&opened.info(), scale, place.glyph, kPadding, 128,
                                                            kFieldPerPixel, &width, &height, &xoff, &yoff)
                                        : nullptr;
            if (!field) continue;
            // The field is the size the layout gave it; white everywhere, the field in alpha, rows bottom
            // first.
            for (int row = 0; row < std::min(height, place.height); ++row)
                for (int col = 0; col < std::min(width, place.width); ++col) {
                    // The layout counts rows from the top, the texture from the bottom: with a
                    // height of 256, row 0 of a glyph at y = 1 goes to row 254.
                    const size_t atlasRow = static_cast<size_t>(atlasHeight - 1 - (place.y + row));
                    pixels[(atlasRow * kAtlasWidth + static_cast<size_t>(place.x + col)) * 4 + 3] =
                        field[static_cast<size_t>(row) * static_cast<size_t>(width) +
                              static_cast<size_t>(col)];
                }
            stbtt_FreeSDF(field, nullptr);
        }
        // Use takes an empty queue as the sign that no fill is pending, so leaving entries here
        // would stop later glyphs from being baked.
        queue.clear();
    }
};

Font::Font() = default;

Font::~Font() = default;

Loaded<Font> Font::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {nullptr, "cannot open font " + path.string()};
    std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::shared_ptr<Font> font(new Font());
    font->name_ = path.stem().string();
    std::string error;
    if (!font->Prepare(std::move(file), error))
        return {nullptr, "cannot read font " + path.string() + ": " + error};
    return {std::move(font), {}};
}

// Fills in the whole font, or returns false with the reason; Load then drops the half-prepared
// object.
bool Font::Prepare(std::vector<unsigned char> file, std::string& error) {
    baker_ = std::make_shared<Baker>();
    baker_->file = std::move(file);
    // Everything stb reads is checked first: it would follow a damaged file's offsets out of the buffer.
    FontFile checked;
    if (!checked.Open(baker_->file, error)) return false;
    const stbtt_fontinfo& info = checked.info();
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, kBakePixels);
    baker_->scale = scale;
    // Ems per font unit. With 1000 units to the em, scale is 48 / 1000 = 0.048, and dividing by 48
    // leaves 0.001.
    const float emPerUnit = scale / kBakePixels;
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    ascent_ = static_cast<float>(ascent) * emPerUnit;
    descent_ = static_cast<float>(descent) * emPerUnit;
    // stb's descent is negative below the baseline, so subtracting it adds: 800 - (-200) + 0 units
    // is a line of 1000.
    lineHeight_ = static_cast<float>(ascent - descent + gap) * emPerUnit;
    // How much alpha, as 0..1, changes over one em of distance: 16 * 48 / 255, about 3.01.
    fieldPerEm_ = kFieldPerPixel * kBakePixels / 255.0f;

    std::vector<char32_t> characters;
    for (char32_t c = 32; c < 127; ++c) characters.push_back(c);
    for (char32_t c = 160; c < 256; ++c) characters.push_back(c);
    characters.insert(characters.end(), std::begin(kExtraCharacters), std::end(kExtraCharacters));

    // Each field's size is the glyph's pixel box and the padding around it, as stb draws it.
    std::vector<Laid> laid;
    for (char32_t c : characters) {
        Laid g;
        if (!checked.FindGlyph(c, g.glyph, error)) return false;
        if (g.glyph == 0 && c != U'?') continue;
        g.character = c;
        int lsb = 0;
        stbtt_GetGlyphHMetrics(&info, g.glyph, &g.advance, &lsb);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetGlyphBitmapBoxSubpixel(&info, g.glyph, scale, scale, 0.0f, 0.0f, &x0, &y0, &x1, &y1);
        if (x0 != x1 && y0 != y1) {
            // A box from x0 = 2 to x1 = 26 becomes 24 + 16 = 40 wide and starts at -6. Bake passes
            // the same scale and padding to stb, so the field fits this place.
            g.width = x1 - x0 + 2 * kPadding;
            g.height = y1 - y0 + 2 * kPadding;
            g.xoff = x0 - kPadding;
            g.yoff = y0 - kPadding;
        }
        laid.push_back(g);
    }

    // Shelf packing, tallest first, with a pixel of gap so bilinear samples never bleed.
    std::vector<Laid*> order;
    // Pointers into laid, which must not grow from here on; sorting them leaves laid itself in
    // character order.
    for (Laid& g : laid) order.push_back(&g);
    std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->height > b->height; });
    int x = 1, y = 1, shelf = 0;
    for (Laid* g : order) {
        // A glyph 40 wide still fits at x = 983 (983 + 41 = 1024) but starts a new shelf from 984.
        if (x + g->width + 1 > kAtlasWidth) {
            x = 1;
            y += shelf + 1;
            shelf = 0;
        }
        g->x = x;
        g->y = y;
        x += g->width + 1;
        shelf = std::max(shelf, g->height);
    }
    // Doubles until the last shelf and its gap fit: 300 rows needed give 512.
    int atlasHeight = 64;
    while (atlasHeight < y + shelf + 1) atlasHeight *= 2;
    baker_->atlasHeight = atlasHeight;

    const float w = kAtlasWidth, h = static_cast<float>(atlasHeight);
    for (const Laid& g : laid) {
        Glyph glyph;
        glyph.advance = static_cast<float>(g.advance) * emPerUnit;
        if (g.width > 0) {
            // stb's y runs down from the baseline, the glyph's runs up. With yoff = -40 and height
            // 52, min.y is -12 / 48 = -0.25 and max.y is 40 / 48, about 0.83.
            glyph.min = Vector2(g.xoff, -(g.yoff + g.height)) / kBakePixels;
            glyph.max = Vector2(g.xoff + g.width, -g.yoff) / kBakePixels;
            // Flipped like the rows in Bake; the two must change together.
            glyph.uvMin = {g.x / w, (h - static_cast<float>(g.y + g.height)) / h};
            glyph.uvMax = {static_cast<float>(g.x + g.width) / w, (h - static_cast<float>(g.y)) / h};
        }
        const Place place{g.glyph, g.x, g.y, g.width, g.height, g.width == 0};  // nothing to bake for a blank
        if (g.character < latin_.size()) {
            latin_[g.character] = glyph;
            latinPlaces_[g.character] = place;
        } else {
            others_[g.character] = glyph;
            otherPlaces_[g.character] = place;
        }
    }
    // White everywhere, the fields (none yet) in alpha.
    std::vector<uint8_t> pixels(static_cast<size_t>(kAtlasWidth) * static_cast<size_t>(atlasHeight) * 4, 255);
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 0;
    atlas_ = std::make_shared<Texture>(kAtlasWidth, atlasHeight, std::move(pixels));

    // One row per left character, one column per right character. Pairs stay 0 when the font has
    // no kerning tables.
    kerning_.assign(kKernedCount * kKernedCount, 0.0f);
    if (info.kern || info.gpos)
        for (char32_t a = kFirstKerned; a <= kLastKerned; ++a)
            for (char32_t b = kFirstKerned; b <= kLastKerned; ++b)
                kerning_[(a - kFirstKerned) * kKernedCount + (b - kFirstKerned)] =
                    static_cast<float>(
                        stbtt_GetCodepointKernAdvance(&info, static_cast<int>(a), static_cast<int>(b))) *
                    emPerUnit;
    return true;
}

// Requests the glyph's picture once. The fill is registered before the push, while an empty queue
// still shows that none is pending; later glyphs join that same fill. The lambda holds the Baker,
// so the fill can run after the font is gone.
const Glyph& Font::Use(const Glyph& glyph, Place& place) const {
    if (!place.used) {
        place.used = true;
        if (baker_->queue.empty())
            atlas_->Defer([baker = baker_](std::vector<uint8_t>& pixels) { baker->Bake(pixels); });
        baker_->queue.push_back(place);
    }
    return glyph;
}

// Characters the atlas does not hold come back as the question mark.
const Glyph& Font::GetGlyph(char32_t character) const {
    if (character < latin_.size()) {
        const Glyph& g = latin_[character];
        // An advance of 0 marks a slot in this table that has no usable glyph; character 0 is let
        // through and does not turn into a question mark.
        if (g.advance > 0.0f || character == 0) return Use(g, latinPlaces_[character]);
    } else if (auto it = others_.find(character); it != others_.end()) {
        // Prepare fills both maps with the same keys, so at() finds its entry.
        return Use(it->second, otherPlaces_.at(character));
    }
    return Use(latin_[U'?'], latinPlaces_[U'?']);
}

// In ems, to be added between the two characters. The order matters, and a character outside the
// table's range gives 0.
float Font::Kerning(char32_t left, char32_t right) const {
    if (left < kFirstKerned || left > kLastKerned || right < kFirstKerned || right > kLastKerned) return 0.0f;
    return kerning_[(left - kFirstKerned) * kKernedCount + (right - kFirstKerned)];
}

}  // namespace engine
