/*
 * Measures the world box and the camera's view, and keeps the box in which the view's centre may
 * move.
 */
#include "game/camera/CameraPositionModifierInBounds.h"

#include <glm/common.hpp>

#include "engine/core/GameObject.h"

void CameraPositionModifierInBounds::UpdateBounds() {
    IBoundsProvider& world = *_worldBoundProviderTransform->gameObject().GetComponent<IBoundsProvider>();
    IBoundsProvider& camera = *_cameraBoundProviderTransform->gameObject().GetComponent<IBoundsProvider>();
    world.UpdateBounds();
    camera.UpdateBounds();
    _cameraBounds = camera.Bounds();
    const engine::Bounds& worldBounds = world.Bounds();
    // A world 20 wide and a view 12 wide leave 8, so 4 either side of the centre; a view 25 wide
    // leaves 0.
    _bounds = engine::Bounds(worldBounds.center,
                             glm::max(engine::Vector3(0.0f), worldBounds.size() - _cameraBounds.size()));
}
