#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

/// Corrects the framing of a scene laid out for one screen shape on another: the object moves from
/// where it was created by k = 1 - reference aspect / main camera aspect along its own right, up and
/// forward axes, scaled by _zoomFactor. k is 0 on the reference shape, negative on narrower screens
/// (a positive forward factor then backs away). Recomputed only when the aspect changes.
/// Not built by the game's scene (see docs/ARCHITECTURE.md, "Camera parts"); kept with its tests as
/// a fixed framing for a scene laid out for one screen shape (the game's ArenaFraming derives its spots for
/// every shape).
class CameraAspectRatioScaler : public engine::Component {
public:
    void Awake() override;
    void Update() override;

    /// The correction for a camera aspect; 0 without a reference resolution.
    float Correction(float cameraAspect) const;

    /// The screen size the scene was laid out for; either side 0 switches the correction off.
    engine::Vector2 _referenceResolution{0.0f};
    /// How strongly the correction moves along right, up and forward.
    engine::Vector3 _zoomFactor{1.0f};
    /// The local position at creation.
    engine::Vector3 _originPosition{0.0f};

private:
    void Apply();

    float _appliedAspect = 0.0f;
};
