#pragma once

#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
}
class WallCubeCreator;

/// A soft shadow on the ground under the wall: one flat sprite as wide as the wall's picture and a
/// few metres deep, fitted at every level load (the wall stands still in play) and fainter the
/// higher the wall floats. Nothing runs per frame.
class WallShadow : public engine::Component {
public:
    void Start() override;
    /// Fits the shadow to the wall as it stands; hides it when there is no wall.
    void Fit();

    const WallCubeCreator* _wall = nullptr;
    /// Lying flat on the ground, drawing a soft blob one metre across at a scale of 1.
    engine::SpriteRenderer* _sprite = nullptr;
    float _groundHeight = 0.0f;
    /// Beyond the picture's width, each side.
    float _sideMargin = 0.5f;
    /// Toward and away from the camera, in all.
    float _depth = 2.5f;
    /// Its darkness under a wall standing on the ground...
    float _strength = 0.45f;
    /// ...falling off linearly to _leastStrength for a wall whose bottom floats this high.
    float _fadeHeight = 10.0f;
    float _leastStrength = 0.15f;

    /// Above the ground, so the two never fight over the same depth.
    static constexpr float kLift = 0.01f;
};
