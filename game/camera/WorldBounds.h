#pragma once

#include "engine/core/Component.h"
#include "game/camera/IBoundsProvider.h"

/// The world's rectangle in the play plane, from four edge markers.
/// Not built by the game's scene (see docs/ARCHITECTURE.md, "Camera parts"); kept with its tests as
/// what CameraPositionModifierInBounds measures the world with.
class WorldBounds : public engine::Component, public IBoundsProvider {
public:
    const engine::Bounds& Bounds() const override { return _bounds; }
    /// Centre between the markers (z of the left one) plus _offset; size between them plus
    /// _extraSize, 0.01 deep.
    void UpdateBounds() override;

    engine::Transform* _left = nullptr;
    engine::Transform* _top = nullptr;
    engine::Transform* _right = nullptr;
    engine::Transform* _bottom = nullptr;
    engine::Vector3 _extraSize{0.0f};
    engine::Vector3 _offset{0.0f};
    engine::Bounds _bounds;
};
