#pragma once

#include <memory>
#include <vector>

#include "engine/math/MathTypes.h"

namespace engine {

class Texture;

/// A texture drawn as a flat picture: its natural size is its pixels over pixelsPerUnit, and the
/// border (pixels, kept unstretched in sliced drawing) protects its ends, such as an arrow's head.
struct Sprite {
    std::shared_ptr<const Texture> texture;
    Vector4 border{0.0f};       // left, bottom, right, top, in pixels
    Vector2 pivot{0.5f, 0.5f};  // fraction of the drawn size that sits on the node's origin
    float pixelsPerUnit = 100.0f;

    /// Natural size in world units.
    Vector2 size() const;
};

/// Simple draws the sprite at its natural size; Sliced stretches it to a size but keeps the border
/// regions at their natural size (they shrink only when the size is smaller than the borders).
enum class SpriteDrawMode : uint8_t { Simple, Sliced };

struct SpriteQuad {
    Vector2 min{0.0f};
    Vector2 max{0.0f};
    Vector2 uvMin{0.0f};
    Vector2 uvMax{0.0f};
};

/// The sprite's pieces in local units (pivot on the origin): one for Simple, up to nine for Sliced.
void BuildSpriteQuads(const Sprite& sprite, SpriteDrawMode mode, Vector2 size, std::vector<SpriteQuad>& out);

}  // namespace engine
