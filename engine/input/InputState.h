#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// The keys the game reacts to: Escape (and a phone's back button) and the developers' F3.
enum class Key : uint8_t { Escape, F3, Count };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};  // screen pixels, origin bottom-left
    TouchPhase phase = TouchPhase::Began;
};

/// This frame's input: the primary pointer (mouse button 0 or the first finger), touches, the
/// two axes, the keys pressed and whether the window lost the player's attention. Fed once per frame by an
/// InputSource (SDL events, a script, an autopilot).
class InputState {
public:
    /// Clears the per-frame flags; positions and held state carry over.
    void BeginFrame();

    // Feeding
    void PointerDown(glm::vec2 position);
    void PointerMove(glm::vec2 position);
    void PointerUp(glm::vec2 position);
    void SetTouches(std::vector<Touch> touches) { touches_ = std::move(touches); }
    void SetAxis(std::string_view axis, float value);
    void PressKey(Key key) { keysDown_ |= Bit(key); }
    /// The window lost focus, was minimised or hidden (a browser tab in the background).
    void LoseFocus() { focusLost_ = true; }

    // Reading
    bool pointerWentDown() const { return wentDown_; }
    bool pointerHeld() const { return held_; }
    bool pointerCameUp() const { return cameUp_; }
    glm::vec2 pointerPosition() const { return position_; }
    const std::vector<Touch>& touches() const { return touches_; }
    /// "Horizontal" or "Vertical", in [-1, 1]; 0 for any other name.
    float GetAxis(std::string_view axis) const;
    bool keyWentDown(Key key) const { return (keysDown_ & Bit(key)) != 0; }
    bool focusLost() const { return focusLost_; }

private:
    static constexpr uint32_t Bit(Key key) { return 1u << static_cast<unsigned>(key); }

    bool wentDown_ = false;
    bool held_ = false;
    bool cameUp_ = false;
    glm::vec2 position_{0.0f};
    std::vector<Touch> touches_;
    float horizontal_ = 0.0f;
    float vertical_ = 0.0f;
    uint32_t keysDown_ = 0;
    bool focusLost_ = false;
};

/// Something that feeds the input state at the start of each frame.
class InputSource {
public:
    virtual ~InputSource() = default;
    /// unscaledTime: real seconds since the scene started, at the start of this frame.
    virtual void Pump(InputState& state, double unscaledTime) = 0;
};

}  // namespace engine
