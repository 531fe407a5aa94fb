/*
 * Feeds due events from the front of a time-ordered queue into the pointer calls of InputState.
 */
#include "engine/input/ScriptedInput.h"

namespace engine {

void ScriptedInput::Pump(InputState& state, double unscaledTime) {
    // The slack absorbs rounding in frame times.
    while (!events_.empty() && events_.front().time <= unscaledTime + 1e-9) {
        const PointerEvent event = events_.front();
        events_.pop_front();
        switch (event.action) {
            case PointerAction::Down:
                state.PointerDown(event.position);
                break;
            case PointerAction::Move:
                state.PointerMove(event.position);
                break;
            case PointerAction::Up:
                state.PointerUp(event.position);
                // A Down due next waits, so cameUp_ is seen with held_ false.
                return;  // a release ends the frame's events
        }
    }
}

}  // namespace engine
