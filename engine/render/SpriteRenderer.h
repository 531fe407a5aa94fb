#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {

struct QuadVertex;

/// Draws a sprite in the node's XY plane, facing -Z (toward a camera looking down +Z), blended and
/// sorted with the other transparent things.
class SpriteRenderer final : public Component {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite sprite, SpriteDrawMode mode = SpriteDrawMode::Simple);

    void OnEnable() override;
    void OnDisable() override;

    const Sprite& sprite() const { return sprite_; }
    /// The drawing size starts at the sprite's natural size.
    void SetSprite(Sprite sprite);
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    /// Width and height in local units; Sliced drawing stretches to it, Simple ignores it.
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    /// Its quads in world space.
    void AppendQuads(std::vector<QuadVertex>& out) const;

private:
    friend class RenderSystem;

    Sprite sprite_;
    SpriteDrawMode mode_ = SpriteDrawMode::Simple;
    Vector2 size_{0.0f};
    Color color_ = Color::White();
    int sortingOrder_ = 0;
    uint32_t slot_ = UINT32_MAX;
    mutable std::vector<SpriteQuad> pieces_;
    mutable bool piecesDirty_ = true;
};

}  // namespace engine
