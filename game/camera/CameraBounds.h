#pragma once

#include "engine/core/Component.h"
#include "game/camera/IBoundsProvider.h"

namespace engine {
class Camera;
}

/// What a camera sees of a plane _zDistance ahead of this object: a rectangle 0.1 deep.
/// Not built by the game's scene (see docs/ARCHITECTURE.md, "Camera parts"); kept with its tests as
/// what CameraPositionModifierInBounds measures the view with.
class CameraBounds : public engine::Component, public IBoundsProvider {
public:
    void Awake() override { UpdateBounds(); }
    const engine::Bounds& Bounds() const override { return _bounds; }
    void UpdateBounds() override;

    engine::Camera* _camera = nullptr;
    engine::Bounds _bounds;
    /// Take _zDistance from the camera's z (minus it), so the plane is z = 0.
    bool _takeCameraZ = false;
    float _zDistance = 0.0f;
};
