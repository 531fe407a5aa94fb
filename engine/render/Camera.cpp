/*
 * Converts between world space and screen pixels for a perspective view and keeps the camera
 * registered with the render system while it is enabled. The matrices serve the forward direction;
 * the way back is worked out from the field of view and the transform, without inverting the
 * projection. Both ways use the same aspect and screen size, so they stay each other's inverse.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/MathUtils.h"
#include "engine/render/RenderSystem.h"

namespace engine {

float Camera::aspect() const {
    return aspectOverride_ ? *aspectOverride_ : scene().screen().aspect();
}

glm::mat4 Camera::projectionMatrix() const {
    return glm::perspective(fieldOfView_ * Mathf::kDeg2Rad, aspect(), near_, far_);
}

glm::mat4 Camera::worldToCameraMatrix() const {
    // Scale is ignored, as a camera's picture does not stretch with its node.
    const Transform& t = transform();
    glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    // Mirroring z comes last, after the move into camera space: a point 5 in front has z = 5 there
    // and z = -5 in eye space.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

glm::vec2 Camera::screenSize() const {
    const ScreenSize& s = scene().screen();
    return {static_cast<float>(s.width), static_cast<float>(s.height)};
}

// The returned z is the distance along the forward axis, which is also the clip.w divided by. The
// x and y mean something only when it is positive, that is, in front of the camera.
Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const glm::vec4 eye = worldToCameraMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = projectionMatrix() * eye;
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    const glm::vec2 pixels = (ndc * 0.5f + 0.5f) * screenSize();
    return {pixels, -eye.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    // Walk from the eye through the pixel on the plane at distance z: no depth-buffer round trip.
    const glm::vec2 ndc = glm::vec2(screen) / screenSize() * 2.0f - 1.0f;
    // Half the picture's height at distance 1. At 60 degrees it is about 0.577, so at z = 10 the
    // top edge lies 5.77 above the centre.
    const float halfHeight = std::tan(fieldOfView_ * Mathf::kDeg2Rad * 0.5f);
    const glm::vec3 local(ndc.x * halfHeight * aspect() * screen.z, ndc.y * halfHeight * screen.z, screen.z);
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    const Vector3 origin = transform().position();
    // Any positive distance gives the same direction; 1 is used. The difference is not normalised
    // here and is longer than 1 away from the picture's centre.
    return {origin, ScreenToWorldPoint({screen.x, screen.y, 1.0f}) - origin};
}

Camera* Camera::Main(const Scene& scene) {
    const RenderSystem* system = scene.FindSystem<RenderSystem>();
    return system ? system->MainCamera() : nullptr;
}

void Camera::OnEnable() {
    scene().System<RenderSystem>().Add(*this);
}

void Camera::OnDisable() {
    // Find, so that a camera disabled when the scene has no render system simply has nothing to
    // leave.
    if (auto* system = scene().FindSystem<RenderSystem>()) system->Remove(*this);
}

}  // namespace engine
