/*
 * Turns a followed position into a goal that changes only by the part of the movement that leaves
 * the zone.
 */
#include "game/camera/CameraDeadZoneHandler.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"

engine::Vector3 CameraDeadZoneHandler::Modify(const engine::Vector3& position) {
    if (_takeCameraZ)
        if (const engine::Camera* camera = engine::Camera::Main(scene()))
            _zFocusPoint = -camera->transform().position().z;
    _deadZoneBounds.center = transform().position() + engine::Vector3(0.0f, 0.0f, _zFocusPoint);
    if (_deadZoneBounds.Contains(position)) return _deadZoneBounds.center;
    // For a zone from x = -2 to 2 and a position at x = 5, the result is 0 + (5 - 2) = 3.
    return _deadZoneBounds.center + (position - _deadZoneBounds.ClosestPoint(position));
}
