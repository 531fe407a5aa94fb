#pragma once

#include <deque>

#include <glm/vec2.hpp>

#include "engine/input/InputState.h"

namespace engine {

enum class PointerAction { Down, Move, Up };

struct PointerEvent {
    double time = 0.0;  // real seconds since the scene started; due events apply at the next frame
    PointerAction action = PointerAction::Down;
    glm::vec2 position{0.0f};  // screen pixels, origin bottom-left
};

/// Replays timed pointer events through the same input path as a finger (scripts, autopilots,
/// tests). Events are applied in time order, all that are due at the start of a frame.
class ScriptedInput final : public InputSource {
public:
    /// Events must come in time order; one earlier than the last is applied right after it.
    void Push(const PointerEvent& event) { events_.push_back(event); }
    bool empty() const { return events_.empty(); }
    void Pump(InputState& state, double unscaledTime) override;

private:
    std::deque<PointerEvent> events_;
};

}  // namespace engine
