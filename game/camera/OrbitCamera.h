#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

/// Orbits a focus at a distance, turned by the "Vertical" and "Horizontal" input axes; after
/// alignDelay seconds without a manual turn it swings round behind the focus's horizontal
/// movement. Runs after every per-frame update.
/// Not built by the game's scene (see docs/ARCHITECTURE.md, "Camera parts"); kept with its tests as
/// a free camera turned by the input axes, for a scene viewed rather than played.
class OrbitCamera : public engine::Component {
public:
    void Awake() override;
    void LateUpdate() override;

    /// Degrees in [0, 360) of a horizontal direction, from +z turning toward +x; the direction need
    /// not be unit length (its x and z are used).
    static float GetAngle(const engine::Vector2& direction);

    engine::Transform* focus = nullptr;
    float distance = 5.0f;
    /// How far the focus point may lag behind the focus; 0 or less: no lag.
    float focusRadius = 1.0f;
    /// 0 to 1: how strongly a lagging focus point re-centres.
    float focusCentering = 0.5f;
    /// Degrees. x: pitch, y: yaw.
    engine::Vector2 orbitAngles{45.0f, 0.0f};
    /// Degrees per second, manual and automatic.
    float rotationSpeed = 90.0f;
    float minVerticalAngle = -30.0f;
    float maxVerticalAngle = 60.0f;
    /// Unscaled seconds after the last manual turn before automatic alignment.
    float alignDelay = 5.0f;
    /// Degrees over which automatic turning slows down.
    float alignSmoothRange = 45.0f;
    engine::Vector3 focusPoint{0.0f};
    engine::Vector3 previousFocusPoint{0.0f};
    /// Unscaled time of the last manual turn.
    float lastManualRotationTime = 0.0f;

private:
    void UpdateFocusPoint();
    bool ManualRotation();
    bool AutomaticRotation();
    void ConstrainAngles();
};
