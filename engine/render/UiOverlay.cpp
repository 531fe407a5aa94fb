/*
 * Turns a UI draw list into overlay vertices, four per quad or glyph, and into runs that name the
 * sprite texture a span of quads needs. An item that passes its checks goes through UseRun, which
 * picks or opens a run, then pushes its vertices, then EndRun, which recounts the run from the
 * vertex total. List order is painting order, so only neighbouring items are merged.
 */
#include "engine/render/UiOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/math/MathUtils.h"
#include "engine/render/Fonts.h"
#include "engine/render/FramePacket.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

namespace {

// The overlay shader fades coverage out half a pixel beyond the edge; without this margin there
// would be no fragments there to fade.
constexpr float kEdgeMargin = 1.0f;  // pixels around a quad for its antialiased edge
// The fragment shader's styles: a plain quad never samples, so it may share a sprite's draw.
constexpr float kStyleSprite = 0.0f;
// Must agree with the overlay fragment shader, which takes values between 0.5 and 1.5 as text.
constexpr float kStylePlain = 2.0f;

// Starts a new run unless the last one can take this texture (null needs no sprite texture).
void UseRun(FramePacket& frame, const Texture* texture) {
    const auto firstQuad = static_cast<uint32_t>(frame.uiVertices.size() / 4);
    if (!frame.ui.empty()) {
        UiDraw& last = frame.ui.back();
        // A text that produced no glyphs leaves its run empty. Nothing was appended since, so
        // firstQuad still holds and the run can be taken over.
        if (last.quadCount == 0) {
            last.texture = texture;
            return;
        }
        // Text, sprite A, a plain quad and sprite A again make one run; a sprite B after them
        // opens a second.
        if (!texture || !last.texture || last.texture == texture) {
            if (!last.texture) last.texture = texture;
            return;
        }
    }
    frame.ui.push_back({texture, firstQuad, 0});
}

void EndRun(FramePacket& frame) {
    // Needs the run that UseRun left at the back. A run starting at quad 10 with 52 vertices in
    // the frame has 52 / 4 - 10 = 3 quads.
    UiDraw& last = frame.ui.back();
    last.quadCount = static_cast<uint32_t>(frame.uiVertices.size() / 4) - last.firstQuad;
}

void AppendQuad(const UiQuad& q, FramePacket& frame) {
    const Vector2 half = (q.max - q.min) * 0.5f;
    // Leaves before UseRun, so an invisible quad opens no run, and keeps zero sizes out of the
    // division for uv below.
    if (half.x <= 0.0f || half.y <= 0.0f || q.color.a <= 0.0f || q.fillAmount <= 0.0f) return;
    UseRun(frame, q.texture);
    const Vector2 centre = (q.min + q.max) * 0.5f;
    const Vector2 reach = half + kEdgeMargin;
    const float angle = q.rotationDegrees * Mathf::kDeg2Rad;
    const float c = std::cos(angle), s = std::sin(angle);
    const float radius = std::min(q.cornerRadius, std::min(half.x, half.y));
    // In unrotated local x: a width of 200 filled to 0.25 ends at -100 + 50 = -50.
    const float fillEdge = -half.x + 2.0f * half.x * Mathf::Clamp01(q.fillAmount);
    const Vector2 signs[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const Vector2& sign : signs) {
        const Vector2 local = sign * reach;
        // Extrapolates past the rectangle so the margin does not stretch the image: with half =
        // 10, local = -11 gives -0.05 of the uv span.
        const Vector2 uv = q.uvMin + (local + half) / (2.0f * half) * (q.uvMax - q.uvMin);
        // Only the position is rotated; local stays axis-aligned for the shader's distance test.
        frame.uiVertices.push_back({centre + Vector2(local.x * c - local.y * s, local.x * s + local.y * c),
                                    uv, q.color.ToVector4(), Vector4(0.0f), local, half, radius, fillEdge,
                                    0.5f, q.texture ? kStyleSprite : kStylePlain});
    }
    EndRun(frame);
}

void AppendGlyphs(const TextLayout& layout, Vector2 origin, const Color& color, const Color& outline,
                  float edge, FramePacket& frame) {
    for (const GlyphQuad& g : layout.glyphs) {
        const Vector2 corners[4] = {g.min, {g.max.x, g.min.y}, g.max, {g.min.x, g.max.y}};
        const Vector2 uvs[4] = {g.uvMin, {g.uvMax.x, g.uvMin.y}, g.uvMax, {g.uvMin.x, g.uvMax.y}};
        for (int i = 0; i < 4; ++i)
            frame.uiVertices.push_back({origin + corners[i], uvs[i], color.ToVector4(), outline.ToVector4(),
                                        Vector2(0.0f), Vector2(1e6f), 0.0f, 1e6f, edge, 1.0f});
    }
}

void AppendText(const UiText& t, const Font& font, FramePacket& frame) {
    if (t.text.empty() || t.color.a <= 0.0f || t.fontSize <= 0.0f) return;
    static TextLayout layout;  // reused storage: the overlay is laid out every frame
    LayoutText(font, t.text, t.fontSize, t.align, layout);
    const float x = t.align == TextAlign::Left    ? t.min.x
                    : t.align == TextAlign::Right ? t.max.x
                                                  : (t.min.x + t.max.x) * 0.5f;
    const Vector2 origin(x, (t.min.y + t.max.y) * 0.5f);
    // Glyphs sample the font atlas on its own texture unit, so text fits into any run.
    UseRun(frame, nullptr);
    // Outlines first, so that no glyph's outline covers its neighbour's fill.
    if (t.outlineWidth > 0.0f && t.outlineColor.a > 0.0f) {
        // Converts pixels to field units: width 2 at size 40 with 4 field units per em gives 0.5 -
        // 0.05 * 4 = 0.3.
        const float edge = std::max(0.5f - t.outlineWidth / t.fontSize * font.fieldPerEm(), 0.02f);
        const Color outline(t.outlineColor.r, t.outlineColor.g, t.outlineColor.b,
                            t.outlineColor.a * t.color.a);
        AppendGlyphs(layout, origin, outline, outline, edge, frame);
    }
    AppendGlyphs(layout, origin, t.color, Color::Clear(), 0.5f, frame);
    EndRun(frame);
}

}  // namespace

void AppendOverlay(const UiDrawList& list, FramePacket& frame) {
    // The first result is kept, null included; without a font, text items are skipped and quads
    // still go through.
    static const std::shared_ptr<const Font> font = Fonts::Default(FontWeight::Bold);
    if (font) frame.uiFontAtlas = font->atlas().get();
    for (const auto& item : list.items) {
        if (const auto* quad = std::get_if<UiQuad>(&item))
            AppendQuad(*quad, frame);
        else if (font)
            AppendText(std::get<UiText>(item), *font, frame);
    }
    if (!frame.ui.empty() && frame.ui.back().quadCount == 0) frame.ui.pop_back();
}

}  // namespace engine
