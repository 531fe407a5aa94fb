#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/InputState.h"

union SDL_Event;

namespace engine {

/// Feeds the input state from SDL events: the left mouse button acts as the finger, the first
/// touching finger is the primary pointer (SDL's mouse events made up from touches are dropped so
/// a touch counts once), every finger shows in the touches, and the arrow keys drive the
/// "Horizontal" and "Vertical" axes; Escape (or a phone's back button) and F3 count as pressed keys.
/// Positions become drawable pixels with the origin bottom-left.
class SdlInputSource final : public InputSource {
public:
    /// Keeps an input event for the next frame; false when the event is not input.
    bool Handle(const SDL_Event& event);
    /// Window size (the units of mouse positions) and drawable size (pixels), for converting.
    void SetSizes(glm::ivec2 windowSize, glm::ivec2 drawableSize);
    /// The window lost focus, was minimised or hidden; the next frame hears of it.
    void LoseFocus() { focusLost_ = true; }
    bool FocusLossPending() const { return focusLost_; }
    void Pump(InputState& state, double unscaledTime) override;

private:
    enum class Kind : uint8_t { MouseDown, MouseMove, MouseUp, FingerDown, FingerMove, FingerUp };
    struct Pending {
        Kind kind;
        int64_t finger;
        glm::vec2 position;
    };
    int FingerIndex(int64_t finger);
    Touch* FindTouch(int fingerId);

    std::vector<Pending> pending_;
    std::vector<Key> keys_;
    bool focusLost_ = false;
    std::vector<Touch> touches_;
    std::vector<int64_t> fingers_;  // SDL finger ids by our small finger id
    int primaryFinger_ = -1;
    bool left_ = false, right_ = false, up_ = false, down_ = false;
    glm::vec2 windowSize_{540.0f, 960.0f};
    glm::vec2 drawableSize_{540.0f, 960.0f};
};

}  // namespace engine
