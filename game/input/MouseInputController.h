#pragma once

#include "game/input/AbstractInputController.h"

namespace engine {
class Camera;
}

/// Reads the primary pointer every frame and raises at most one event: tap, else move while
/// held, else release. Points are on the camera's depth plane (world z = 0 for a camera on the
/// negative z axis), in the camera's own frame.
class MouseInputController : public AbstractInputController {
public:
    void Awake() override;
    void Update() override;
    void Reset() override;

    glm::vec3 ConvertMousePositionToCameraSpace(const glm::vec3& mousePositionInScreenSpace) const;
    glm::vec3 GetMouseWorldPosition() const;
    void ForcedRelease() { OnRelease(GetMouseWorldPosition()); }

    engine::Camera* _camera = nullptr;
};
