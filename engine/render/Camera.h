#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Ray.h"

namespace engine {

class Scene;

/// A perspective camera. It looks along its transform's forward (+Z), with its up (+Y) up and its
/// right (+X) to the right of the picture. Screen points are pixels of the scene's ScreenSize,
/// origin bottom-left; their z is the distance in front of the camera along its forward axis.
class Camera final : public Component {
public:
    static constexpr std::string_view kMainCameraTag = "MainCamera";

    /// Vertical field of view, degrees.
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }

    /// Width over height: the override when one is set, else the scene's screen.
    float aspect() const;
    void SetAspect(float aspect) { aspectOverride_ = aspect; }
    void ResetAspect() { aspectOverride_.reset(); }

    /// The colour the picture is cleared to before anything is drawn.
    const Color& backgroundColor() const { return background_; }
    void SetBackgroundColor(const Color& color) { background_ = color; }

    /// OpenGL clip space (-1..1 depth).
    glm::mat4 projectionMatrix() const;
    /// World to OpenGL eye space, which looks down its -Z: the camera's forward flips to -Z.
    glm::mat4 worldToCameraMatrix() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    /// From the camera's position through the screen point (its z is ignored).
    Ray ScreenPointToRay(const Vector3& screen) const;

    /// The first active, enabled camera on an object tagged "MainCamera"; null when there is none.
    /// Looks through the enabled cameras only, not the whole scene.
    static Camera* Main(const Scene& scene);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;

    glm::vec2 screenSize() const;

    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    std::optional<float> aspectOverride_;
    Color background_{0.19f, 0.30f, 0.47f, 1.0f};
    uint32_t slot_ = UINT32_MAX;  // in the render system's enabled cameras
};

}  // namespace engine
