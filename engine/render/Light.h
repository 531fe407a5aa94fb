#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

namespace engine {

/// The scene's directional light, shining along its node's forward axis, with the ambient light
/// and the blob shadows that casting mesh renderers drop onto a horizontal plane. The first enabled
/// light is used; without one the scene gets a soft default from above.
class Light final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }

    /// Height (world y) of the ground that blob shadows fall on.
    void SetShadowPlaneHeight(float y) { shadowPlane_ = y; }

private:
    friend class RenderSystem;

    Color color_{1.0f, 0.96f, 0.9f, 1.0f};
    float intensity_ = 1.0f;
    Color ambient_{0.5f, 0.52f, 0.58f, 1.0f};
    float shadowPlane_ = 0.0f;
    float shadowStrength_ = 0.55f;  // darkness of a blob right under its caster, 0..1
    uint32_t slot_ = UINT32_MAX;
};

}  // namespace engine
