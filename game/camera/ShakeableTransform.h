#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

/// Trauma-driven shake of its own node, which sits below the camera's: offsets and angles follow
/// smooth noise, scaled by trauma raised to traumaExponent, while trauma decays at recoverySpeed per
/// second of game time. At rest (no trauma) the node sits at its parent's origin without rotation and
/// the component leaves the frame until stress comes again.
class ShakeableTransform : public engine::Component {
public:
    void Awake() override;
    void Update() override;

    /// trauma = clamp(trauma + stress, 0, 1).
    void InduceStress(float stress);
    void AddSmallTrauma() { InduceStress(_smallTrauma); }
    /// trauma raised to traumaExponent: the share of the largest shake shown now.
    float Shake() const;

    float frequency = 25.0f;
    engine::Vector3 maximumTranslationShake{0.5f};
    /// Degrees.
    engine::Vector3 maximumAngularShake{2.0f};
    /// Trauma lost per second.
    float recoverySpeed = 1.5f;
    float traumaExponent = 2.0f;
    float _smallTrauma = 0.3f;
    /// Noise seed, drawn in [0, 1] at creation.
    float seed = 0.0f;
    float trauma = 0.0f;
};
