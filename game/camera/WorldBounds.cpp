/*
 * Builds the world's box from the current positions of four markers, all of which must be set.
 */
#include "game/camera/WorldBounds.h"

#include "engine/core/Transform.h"

void WorldBounds::UpdateBounds() {
    const engine::Vector3 left = _left->position(), right = _right->position();
    const engine::Vector3 top = _top->position(), bottom = _bottom->position();
    const engine::Vector3 center((left.x + right.x) * 0.5f, (bottom.y + top.y) * 0.5f, left.z);
    // Right must lie beyond left in x and top above bottom in y, or the difference turns negative.
    const engine::Vector3 size(right.x - left.x, top.y - bottom.y, 0.01f);
    _bounds = engine::Bounds(center + _offset, size + _extraSize);
}
