/*
 * Turns the frame's pointer state into tap, move and release calls with positions measured from
 * the screen's centre. Update picks the call, and GetMouseWorldPosition converts the pixels
 * through PixelsPerUnit, so the scale follows the current screen size.
 */
#include "game/input/MouseInputController.h"

#include <algorithm>

#include "engine/core/Scene.h"

void MouseInputController::Update() {
    if (!IsInputEnabled) return;
    const engine::InputState& input = scene().input();
    if (input.pointerWentDown()) {
        OnTap(GetMouseWorldPosition());
        // A touch down and up within one frame is a tap and its release, not a drag left running.
        if (input.pointerCameUp()) OnRelease(GetMouseWorldPosition());
    } else if (input.pointerHeld())
        OnMove(GetMouseWorldPosition());
    else if (input.pointerCameUp())
        OnRelease(GetMouseWorldPosition());
}

void MouseInputController::Reset() {
    AbstractInputController::Reset();
    // Update then raises nothing until IsInputEnabled is set again.
    IsInputEnabled = false;
}

float MouseInputController::PixelsPerUnit() const {
    const engine::ScreenSize& screen = scene().screen();
    // The floor of 1 keeps the scale above zero for a window with no area. A 1080 x 1920 screen at
    // 1 unit per short side gives 1080 pixels per unit.
    return static_cast<float>(std::max(1, std::min(screen.width, screen.height))) / _unitsPerShortSide;
}

glm::vec3 MouseInputController::ConvertMousePositionToCameraSpace(
    const glm::vec3& mousePositionInScreenSpace) const {
    const engine::ScreenSize& screen = scene().screen();
    const glm::vec2 centre(0.5f * static_cast<float>(screen.width), 0.5f * static_cast<float>(screen.height));
    // On that 1080 x 1920 screen, pixel (810, 960) is 270 right of the centre and becomes (0.25,
    // 0).
    const glm::vec2 fromCentre = (glm::vec2(mousePositionInScreenSpace) - centre) / PixelsPerUnit();
    return {fromCentre, 0.0f};
}

glm::vec3 MouseInputController::GetMouseWorldPosition() const {
    const glm::vec2 pointer = scene().input().pointerPosition();
    return ConvertMousePositionToCameraSpace({pointer.x, pointer.y, 0.0f});
}
