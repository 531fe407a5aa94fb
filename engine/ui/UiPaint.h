#pragma once

#include "engine/math/MathTypes.h"

namespace engine {

/// What the UI walk hands from an object to everything below it: fades, tints and input flags.
struct UiPaint {
    Color tint{1, 1, 1, 1};  // multiplies every colour below (a pressed button dims its subtree)
    float alpha = 1.0f;      // product of the canvas groups above
    bool interactable = true;
    bool blocksRaycasts = true;

    Color Apply(Color color) const {
        color = color * tint;
        color.a *= alpha;
        return color;
    }
};

}  // namespace engine
