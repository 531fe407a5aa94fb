/*
 * Joins the scene's render system while enabled and appends its sprite's quads in world space on
 * request. The pieces are cached in local units: a new sprite or size only marks them dirty, and
 * the next append cuts them again. Colour and transform are read at each append, so changing them
 * needs no rebuild.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WorldQuad.h"

namespace engine {

SpriteRenderer::SpriteRenderer(Sprite sprite, SpriteDrawMode mode) : mode_(mode) {
    SetSprite(std::move(sprite));
}

void SpriteRenderer::OnEnable() {
    scene().System<RenderSystem>().Add(*this);
}

void SpriteRenderer::OnDisable() {
    if (auto* system = scene().FindSystem<RenderSystem>()) system->Remove(*this);
}

void SpriteRenderer::SetSprite(Sprite sprite) {
    sprite_ = std::move(sprite);
    // This overwrites any earlier size, so SetSize has to follow SetSprite.
    size_ = sprite_.size();
    piecesDirty_ = true;
}

void SpriteRenderer::SetSize(Vector2 size) {
    size_ = size;
    piecesDirty_ = true;
}

void SpriteRenderer::AppendQuads(std::vector<QuadVertex>& out) const {
    if (!sprite_.texture) return;
    if (piecesDirty_) {
        BuildSpriteQuads(sprite_, mode_, size_, pieces_);
        piecesDirty_ = false;
    }
    const Matrix4& toWorld = transform().localToWorldMatrix();
    for (const SpriteQuad& q : pieces_)
        AppendLocalQuad(out, toWorld, q.min, q.max, q.uvMin, q.uvMax, color_, QuadStyle::Textured);
}

}  // namespace engine
