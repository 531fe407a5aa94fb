/*
 * Holds a surface's look and tells its listeners when it changes. Setters and assignment store the
 * new state, then call Touch, which takes a new revision before calling the listeners, so a
 * callback already reads the finished state. The list is threaded through the listeners
 * themselves, so each must unlink before it or the material is destroyed.
 */
#include "engine/render/Material.h"

#include <cassert>

#include "engine/render/Texture.h"

namespace engine {

namespace {
// One counter serves every material, so two materials don't share a revision until 32 bits wrap.
// The first value is 1.
uint32_t NextRevision() {
    static uint32_t last = 0;
    return ++last;
}
}  // namespace

std::shared_ptr<Material> Material::Lit(const Color& color) {
    return std::make_shared<Material>(Shading::Lit, BlendMode::Opaque, color);
}

std::shared_ptr<Material> Material::Unlit(const Color& color) {
    return std::make_shared<Material>(Shading::Unlit, BlendMode::Opaque, color);
}

std::shared_ptr<Material> Material::Transparent(const Color& color, Shading shading) {
    return std::make_shared<Material>(shading, BlendMode::Transparent, color);
}

const std::shared_ptr<Material>& Material::Default() {
    static const auto material = Lit({0.8f, 0.8f, 0.8f, 1.0f});
    return material;
}

Material::Material(Shading shading, BlendMode blend, const Color& color)
    : shading_(shading), blend_(blend), color_(color), revision_(NextRevision()) {}

Material::Material(const Material& other)
    : shading_(other.shading_),
      blend_(other.blend_),
      color_(other.color_),
      texture_(other.texture_),
      revision_(NextRevision()) {}

// The listeners stay and are told, since for them this is an edit of the material they already
// draw.
Material& Material::operator=(const Material& other) {
    shading_ = other.shading_;
    blend_ = other.blend_;
    color_ = other.color_;
    texture_ = other.texture_;
    Touch();
    return *this;
}

Material::~Material() {
    assert(!listeners_ && "a material's listeners leave before it goes");
}

void Material::AddListener(MaterialListener& listener) {
    listener.previous_ = nullptr;
    listener.next_ = listeners_;
    if (listeners_) listeners_->previous_ = &listener;
    listeners_ = &listener;
}

// The listener must be in this material's list: one without a previous link is taken for the head,
// and the head is overwritten with its next.
void Material::RemoveListener(MaterialListener& listener) {
    (listener.previous_ ? listener.previous_->next_ : listeners_) = listener.next_;
    if (listener.next_) listener.next_->previous_ = listener.previous_;
    listener.previous_ = listener.next_ = nullptr;
}

// The next link is read after the callback, so a callback must not remove its own listener: that
// clears the link and ends the walk early.
void Material::Touch() {
    revision_ = NextRevision();
    for (MaterialListener* listener = listeners_; listener; listener = listener->next_)
        listener->OnMaterialChanged(*this);
}

void Material::SetColor(const Color& color) {
    color_ = color;
    Touch();
}

void Material::SetBlendMode(BlendMode blend) {
    blend_ = blend;
    Touch();
}

void Material::SetTexture(std::shared_ptr<const Texture> texture) {
    texture_ = std::move(texture);
    Touch();
}

// Transparent at alpha 1 with no translucent texture is not blended; neither is Opaque at alpha
// 0.5.
bool Material::IsBlended() const {
    return blend_ == BlendMode::Transparent &&
           (color_.a < 1.0f || (texture_ && texture_->HasTranslucentPixels()));
}

}  // namespace engine
