/*
 * Edges (down, up, keys, focus loss) last one frame, so BeginFrame must run before that frame's
 * input is fed; pointer position, hold, touches and axes stay until overwritten.
 */
#include "engine/input/InputState.h"

#include <algorithm>

namespace engine {

void InputState::BeginFrame() {
    wentDown_ = false;
    cameUp_ = false;
    keysDown_ = 0;
    focusLost_ = false;
}

void InputState::PointerDown(glm::vec2 position) {
    position_ = position;
    wentDown_ = true;
    held_ = true;
}

void InputState::PointerMove(glm::vec2 position) {
    position_ = position;
}

// Leaves wentDown_ alone, so a tap pressed and released within one frame still reports both edges.
void InputState::PointerUp(glm::vec2 position) {
    position_ = position;
    cameUp_ = true;
    held_ = false;
}

void InputState::SetAxis(std::string_view axis, float value) {
    value = std::clamp(value, -1.0f, 1.0f);
    if (axis == "Horizontal")
        horizontal_ = value;
    else if (axis == "Vertical")
        vertical_ = value;
}

float InputState::GetAxis(std::string_view axis) const {
    if (axis == "Horizontal") return horizontal_;
    if (axis == "Vertical") return vertical_;
    return 0.0f;
}

}  // namespace engine
