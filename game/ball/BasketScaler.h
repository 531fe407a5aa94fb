#pragma once

#include "engine/core/Component.h"
#include "toolkit/utils/FloatRange.h"

/// The basket's size, which the difficulty controller sets from the level. Scales the whole basket on its
/// node: rim, outline and trigger alike.
class BasketScaler : public engine::Component {
public:
    /// factor in [0, 1] (clamped) picks the uniform scale within _scaleRange; applied at once.
    void SetScaleLerpFactor(float factor);

    /// Uniform scale at factor 0 (min) and 1 (max); set in the scene.
    FloatRange _scaleRange{1.0f};
    float _scaleFactor = 0.0f;
};
