/*
 * Turns a sprite into textured rectangles in local units, with the pivot on the origin. Simple
 * drawing gives one quad over the whole texture. Sliced drawing cuts each axis at the borders
 * twice, once in local units and once in texture coordinates, and pairs the cuts into a grid of up
 * to nine quads.
 */
#include "engine/render/Sprite.h"

#include <array>

#include "engine/render/Texture.h"

namespace engine {

namespace {

// Cut positions along one axis: both ends keep their natural length unless they do not fit.
std::array<float, 4> Cuts(float length, float startBorder, float endBorder) {
    const float borders = startBorder + endBorder;
    // Borders that do not fit shrink by one common factor, so the two inner cuts meet: length 1
    // with borders 1 and 3 gives fit 0.25 and cuts 0, 0.25, 0.25, 1.
    const float fit = borders > length && borders > 0.0f ? length / borders : 1.0f;
    return {0.0f, startBorder * fit, length - endBorder * fit, length};
}

}  // namespace

Vector2 Sprite::size() const {
    if (!texture || pixelsPerUnit <= 0.0f) return {0.0f, 0.0f};
    return Vector2(texture->width(), texture->height()) / pixelsPerUnit;
}

void BuildSpriteQuads(const Sprite& sprite, SpriteDrawMode mode, Vector2 size, std::vector<SpriteQuad>& out) {
    out.clear();
    const Vector2 natural = sprite.size();
    if (mode == SpriteDrawMode::Simple || !sprite.texture) size = natural;
    const Vector2 origin = -sprite.pivot * size;
    if (mode == SpriteDrawMode::Simple || !sprite.texture) {
        out.push_back({origin, origin + size, {0, 0}, {1, 1}});
        return;
    }
    const float ppu = sprite.pixelsPerUnit;
    const auto xs = Cuts(size.x, sprite.border.x / ppu, sprite.border.z / ppu);
    const auto ys = Cuts(size.y, sprite.border.y / ppu, sprite.border.w / ppu);
    const float w = static_cast<float>(sprite.texture->width()),
                h = static_cast<float>(sprite.texture->height());
    // Texture cuts ignore that shrinking, so a squeezed border still shows its whole strip of
    // texture.
    const std::array<float, 4> us = {0.0f, sprite.border.x / w, 1.0f - sprite.border.z / w, 1.0f};
    const std::array<float, 4> vs = {0.0f, sprite.border.y / h, 1.0f - sprite.border.w / h, 1.0f};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // Equal cuts, as a zero border gives, leave nothing to draw.
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            out.push_back({origin + Vector2(xs[col], ys[row]),
                           origin + Vector2(xs[col + 1], ys[row + 1]),
                           {us[col], vs[row]},
                           {us[col + 1], vs[row + 1]}});
        }
}

}  // namespace engine
