#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"

struct InputHelper {
    /// Where the ray from the camera through the pointer meets the horizontal plane at the node's height.
    static glm::vec3 GetPlaneYIntersection(const engine::Camera& camera, const engine::Transform& plane) {
        const glm::vec2 pointer = camera.scene().input().pointerPosition();
        const engine::Ray ray = camera.ScreenPointToRay({pointer.x, pointer.y, 0.0f});
        return ray.origin - ray.direction / ray.direction.y * (ray.origin.y - plane.position().y);
    }
};
