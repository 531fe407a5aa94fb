#pragma once

#include "engine/math/Bounds.h"

/// Something that measures a box in the world: the world's rectangle, the camera's view.
class IBoundsProvider {
public:
    virtual ~IBoundsProvider() = default;
    /// The box as of the last UpdateBounds.
    virtual const engine::Bounds& Bounds() const = 0;
    /// Measures the box again.
    virtual void UpdateBounds() = 0;
};
