/*
 * Sizes the view rectangle from the camera's field of view and aspect, and centres it along world
 * +z however this object is turned.
 */
#include "game/camera/CameraBounds.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/MathUtils.h"
#include "engine/render/Camera.h"

void CameraBounds::UpdateBounds() {
    if (_takeCameraZ) _zDistance = -_camera->transform().position().z;
    // At 60 degrees and distance 10: 2 * 10 * tan(30 degrees), about 11.55.
    const float height =
        2.0f * _zDistance * std::tan(_camera->fieldOfView() * 0.5f * engine::Mathf::kDeg2Rad);
    const float width = height * _camera->aspect();
    _bounds = engine::Bounds(transform().position() + engine::Vector3(0.0f, 0.0f, _zDistance),
                             engine::Vector3(width, height, 0.1f));
}
