#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/MathTypes.h"

namespace engine {

class Material;
class Texture;

/// Told when a material it listens to changes (a renderer drawing it, so that a still one costs nothing until
/// then). A material keeps its listeners in a list threaded through them: adding or removing one is constant
/// time.
class MaterialListener {
public:
    virtual void OnMaterialChanged(const Material& material) = 0;

protected:
    ~MaterialListener() = default;

private:
    friend class Material;
    MaterialListener* previous_ = nullptr;
    MaterialListener* next_ = nullptr;
};

enum class Shading : uint8_t { Lit, Unlit };
enum class BlendMode : uint8_t { Opaque, Transparent };

/// How a surface looks: colour with alpha, an optional texture, lit or unlit, opaque or
/// transparent. Every renderer holding the same material shows its changes at the next draw.
class Material {
public:
    static std::shared_ptr<Material> Lit(const Color& color);
    static std::shared_ptr<Material> Unlit(const Color& color);
    static std::shared_ptr<Material> Transparent(const Color& color, Shading shading = Shading::Lit);
    /// The light grey lit material of a renderer that was given none.
    static const std::shared_ptr<Material>& Default();

    Material(Shading shading, BlendMode blend, const Color& color);
    /// A copy looks the same and has no listeners; an assigned material keeps its own.
    Material(const Material& other);
    Material& operator=(const Material& other);
    ~Material();

    const Color& color() const { return color_; }
    void SetColor(const Color& color);
    Shading shading() const { return shading_; }
    BlendMode blendMode() const { return blend_; }
    void SetBlendMode(BlendMode blend);
    const std::shared_ptr<const Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<const Texture> texture);

    /// Drawn blended and sorted: a transparent material whose colour or texture lets light through.
    /// A transparent material at full alpha draws with the opaque batches, at their cost.
    bool IsBlended() const;

    /// Changes with every edit and is unique across all materials, so a renderer that swaps one
    /// material for another always sees a new value.
    uint32_t revision() const { return revision_; }

    /// The listener is told of every change until it is removed; it listens to one material at a time.
    void AddListener(MaterialListener& listener);
    void RemoveListener(MaterialListener& listener);

private:
    void Touch();

    Shading shading_;
    BlendMode blend_;
    Color color_;
    std::shared_ptr<const Texture> texture_;
    uint32_t revision_ = 0;
    MaterialListener* listeners_ = nullptr;
};

}  // namespace engine
