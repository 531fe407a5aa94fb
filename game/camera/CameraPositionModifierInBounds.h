#pragma once

#include "engine/core/Component.h"
#include "game/camera/IBoundsProvider.h"
#include "game/camera/IPositionModifier.h"

/// Keeps the camera's visible rectangle inside the world's: the follow point is clamped into the
/// world box shrunk by the view's size, pinned to the world's centre on an axis where the view is
/// the larger. Both boxes are measured once, at creation.
/// Not built by the game's scene (see docs/ARCHITECTURE.md, "Camera parts"); kept with its tests as
/// the follower's own hook: SimpleCameraFollower applies a position modifier found on its object.
class CameraPositionModifierInBounds : public engine::Component,
                                       public IPositionModifier,
                                       public IBoundsProvider {
public:
    void Awake() override { UpdateBounds(); }
    engine::Vector3 Modify(const engine::Vector3& position) override {
        return _bounds.ClosestPoint(position);
    }
    const engine::Bounds& Bounds() const override { return _bounds; }
    void UpdateBounds() override;

    /// Carries the world's IBoundsProvider (a WorldBounds).
    engine::Transform* _worldBoundProviderTransform = nullptr;
    /// Carries the camera's IBoundsProvider (a CameraBounds).
    engine::Transform* _cameraBoundProviderTransform = nullptr;
    engine::Bounds _bounds;
    engine::Bounds _cameraBounds;
};
