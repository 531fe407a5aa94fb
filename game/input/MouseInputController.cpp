#include "game/input/MouseInputController.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"

void MouseInputController::Awake() { _camera = engine::Camera::Main(scene()); }

void MouseInputController::Update() {
    if (!IsInputEnabled) return;
    const engine::InputState& input = scene().input();
    if (input.pointerWentDown())
        OnTap(GetMouseWorldPosition());
    else if (input.pointerHeld())
        OnMove(GetMouseWorldPosition());
    else if (input.pointerCameUp())
        OnRelease(GetMouseWorldPosition());
}

void MouseInputController::Reset() {
    AbstractInputController::Reset();
    IsInputEnabled = false;
}

glm::vec3 MouseInputController::ConvertMousePositionToCameraSpace(const glm::vec3& mousePositionInScreenSpace) const {
    const engine::Transform& cameraNode = _camera->transform();
    const glm::vec3 onPlane{mousePositionInScreenSpace.x, mousePositionInScreenSpace.y, -cameraNode.position().z};
    return cameraNode.InverseTransformPoint(_camera->ScreenToWorldPoint(onPlane));
}

glm::vec3 MouseInputController::GetMouseWorldPosition() const {
    const glm::vec2 pointer = scene().input().pointerPosition();
    return ConvertMousePositionToCameraSpace({pointer.x, pointer.y, 0.0f});
}
