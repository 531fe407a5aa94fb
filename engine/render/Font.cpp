#include "engine/render/Font.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/render/FontFile.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

constexpr float kBakePixels = 48.0f;  // em size of the baked field
constexpr int kPadding = 8;           // field reach around each glyph, pixels
constexpr float kFieldPerPixel = 128.0f / kPadding;  // on the 0..255 scale
constexpr int kAtlasWidth = 1024;

constexpr char32_t kExtraCharacters[] = {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D,
                                         0x2022, 0x2026, 0x20AC, 0x2190, 0x2191, 0x2192, 0x2193};

struct BakedGlyph {
    char32_t character;
    int width = 0, height = 0, xoff = 0, yoff = 0, advance = 0;
    std::vector<unsigned char> field;
    int x = 0, y = 0;  // in the atlas, rows top first
};

}  // namespace

Font::~Font() = default;

Loaded<Font> Font::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {nullptr, "cannot open font " + path.string()};
    const std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::shared_ptr<Font> font(new Font());
    font->name_ = path.stem().string();
    std::string error;
    if (!font->Bake(file, error)) return {nullptr, "cannot read font " + path.string() + ": " + error};
    return {std::move(font), {}};
}

bool Font::Bake(const std::vector<unsigned char>& file, std::string& error) {
    // Everything stb reads is checked first: it would follow a damaged file's offsets out of the buffer.
    FontFile checked;
    if (!checked.Open(file, error)) return false;
    const stbtt_fontinfo& info = checked.info();
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, kBakePixels);
    const float emPerUnit = scale / kBakePixels;
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    ascent_ = static_cast<float>(ascent) * emPerUnit;
    descent_ = static_cast<float>(descent) * emPerUnit;
    lineHeight_ = static_cast<float>(ascent - descent + gap) * emPerUnit;
    fieldPerEm_ = kFieldPerPixel * kBakePixels / 255.0f;

    std::vector<char32_t> characters;
    for (char32_t c = 32; c < 127; ++c) characters.push_back(c);
    for (char32_t c = 160; c < 256; ++c) characters.push_back(c);
    characters.insert(characters.end(), std::begin(kExtraCharacters), std::end(kExtraCharacters));

    std::vector<BakedGlyph> baked;
    for (char32_t c : characters) {
        int index = 0;
        if (!checked.FindGlyph(c, index, error)) return false;
        if (index == 0 && c != U'?') continue;
        BakedGlyph g;
        g.character = c;
        int lsb = 0;
        stbtt_GetGlyphHMetrics(&info, index, &g.advance, &lsb);
        if (unsigned char* field = stbtt_GetGlyphSDF(&info, scale, index, kPadding, 128, kFieldPerPixel, &g.width,
                                                     &g.height, &g.xoff, &g.yoff)) {
            g.field.assign(field, field + static_cast<size_t>(g.width) * static_cast<size_t>(g.height));
            stbtt_FreeSDF(field, nullptr);
        }
        baked.push_back(std::move(g));
    }

    // Shelf packing, tallest first, with a pixel of gap so bilinear samples never bleed.
    std::vector<BakedGlyph*> order;
    for (BakedGlyph& g : baked) order.push_back(&g);
    std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->height > b->height; });
    int x = 1, y = 1, shelf = 0;
    for (BakedGlyph* g : order) {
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
    int atlasHeight = 64;
    while (atlasHeight < y + shelf + 1) atlasHeight *= 2;

    // White everywhere, the field in alpha, rows bottom first like every texture.
    std::vector<uint8_t> pixels(static_cast<size_t>(kAtlasWidth) * static_cast<size_t>(atlasHeight) * 4, 255);
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 0;
    const float w = kAtlasWidth, h = static_cast<float>(atlasHeight);
    for (const BakedGlyph& g : baked) {
        for (int row = 0; row < g.height; ++row)
            for (int col = 0; col < g.width; ++col) {
                const size_t atlasRow = static_cast<size_t>(atlasHeight - 1 - (g.y + row));
                pixels[(atlasRow * kAtlasWidth + static_cast<size_t>(g.x + col)) * 4 + 3] =
                    g.field[static_cast<size_t>(row) * static_cast<size_t>(g.width) + static_cast<size_t>(col)];
            }
        Glyph glyph;
        glyph.advance = static_cast<float>(g.advance) * emPerUnit;
        if (g.width > 0) {
            glyph.min = Vector2(g.xoff, -(g.yoff + g.height)) / kBakePixels;
            glyph.max = Vector2(g.xoff + g.width, -g.yoff) / kBakePixels;
            glyph.uvMin = {g.x / w, (h - static_cast<float>(g.y + g.height)) / h};
            glyph.uvMax = {static_cast<float>(g.x + g.width) / w, (h - static_cast<float>(g.y)) / h};
        }
        if (g.character < latin_.size()) latin_[g.character] = glyph;
        else others_[g.character] = glyph;
    }
    atlas_ = std::make_shared<Texture>(kAtlasWidth, atlasHeight, std::move(pixels));

    kerning_.assign(kKernedCount * kKernedCount, 0.0f);
    if (info.kern || info.gpos)
        for (char32_t a = kFirstKerned; a <= kLastKerned; ++a)
            for (char32_t b = kFirstKerned; b <= kLastKerned; ++b)
                kerning_[(a - kFirstKerned) * kKernedCount + (b - kFirstKerned)] =
                    static_cast<float>(stbtt_GetCodepointKernAdvance(&info, static_cast<int>(a), static_cast<int>(b))) *
                    emPerUnit;
    return true;
}

const Glyph& Font::GetGlyph(char32_t character) const {
    if (character < latin_.size()) {
        const Glyph& g = latin_[character];
        if (g.advance > 0.0f || character == 0) return g;
    } else if (auto it = others_.find(character); it != others_.end()) {
        return it->second;
    }
    return latin_[U'?'];
}

float Font::Kerning(char32_t left, char32_t right) const {
    if (left < kFirstKerned || left > kLastKerned || right < kFirstKerned || right > kLastKerned) return 0.0f;
    return kerning_[(left - kFirstKerned) * kKernedCount + (right - kFirstKerned)];
}

}  // namespace engine
