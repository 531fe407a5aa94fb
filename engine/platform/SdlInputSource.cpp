/*
 * Queues SDL events as they arrive and plays them into the input state once per frame. Handle
 * converts positions at once and stores them in pending_ and keys_, while arrow keys and a lost
 * focus are kept as flags; Pump then replays the queues in order of arrival and empties them.
 * Since positions are converted on arrival, SetSizes has to be called before the events that
 * depend on a new size. Touches live on in touches_ between frames, and a lifted finger stays
 * there for one Pump so that its end is seen.
 */
#include "engine/platform/SdlInputSource.h"

#include <SDL.h>

#include <algorithm>

#include <glm/common.hpp>

namespace engine {

void SdlInputSource::SetSizes(glm::ivec2 windowSize, glm::ivec2 drawableSize) {
    // At least 1 in each direction, because the mouse conversion divides by the window size and a
    // window may report 0.
    windowSize_ = glm::max(glm::vec2(windowSize), glm::vec2(1.0f));
    drawableSize_ = glm::max(glm::vec2(drawableSize), glm::vec2(1.0f));
}

// True means the event was input, even if it was dropped: a mouse event made up from a touch or a
// button other than the left one queues nothing but still returns true.
bool SdlInputSource::Handle(const SDL_Event& event) {
    const auto mouse = [&](float x, float y) {
        // SDL counts mouse positions from the top. With a 540x960 window and a 1080x1920 drawable,
        // (100, 200) scales to (200, 400) and flips to (200, 1520).
        const glm::vec2 pixels = glm::vec2(x, y) * drawableSize_ / windowSize_;
        return glm::vec2(pixels.x, drawableSize_.y - pixels.y);
    };
    // SDL gives finger positions as fractions of the window, so the window size is not needed:
    // (0.25, 0.25) on a 1080x1920 drawable is (270, 1440).
    const auto finger = [&](float x, float y) { return glm::vec2(x, 1.0f - y) * drawableSize_; };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return true;
            pending_.push_back(
                {event.type == SDL_MOUSEBUTTONDOWN ? Kind::MouseDown : Kind::MouseUp, 0,
                 mouse(static_cast<float>(event.button.x), static_cast<float>(event.button.y))});
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
            pending_.push_back(
                {Kind::MouseMove, 0,
                 mouse(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y))});
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const Kind kind = event.type == SDL_FINGERDOWN ? Kind::FingerDown
                              : event.type == SDL_FINGERUP ? Kind::FingerUp
                                                           : Kind::FingerMove;
            pending_.push_back({kind, static_cast<int64_t>(event.tfinger.fingerId),
                                finger(event.tfinger.x, event.tfinger.y)});
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool held = event.type == SDL_KEYDOWN;
            // Holding a key down makes SDL repeat the event; only the first one counts as a press.
            const bool pressed = held && !event.key.repeat;
            switch (event.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_AC_BACK:
                    if (pressed) keys_.push_back(Key::Escape);
                    return true;
                case SDLK_F3:
                    if (pressed) keys_.push_back(Key::F3);
                    return true;
                case SDLK_LEFT:
                    left_ = held;
                    return true;
                case SDLK_RIGHT:
                    right_ = held;
                    return true;
                case SDLK_UP:
                    up_ = held;
                    return true;
                case SDLK_DOWN:
                    down_ = held;
                    return true;
                default:
                    return false;
            }
        }
        default:
            return false;
    }
}

// Maps SDL's finger id to a small index into fingers_. A lifted finger's slot is free only once
// Pump has erased its touch, so an index never names two touches in one frame. Fingers 71 and 72
// get 0 and 1; after 71 has gone, a new finger 73 gets 0.
int SdlInputSource::FingerIndex(int64_t finger) {
    auto it = std::find(fingers_.begin(), fingers_.end(), finger);
    if (it != fingers_.end()) return static_cast<int>(it - fingers_.begin());
    // Reuse the slot of a finger that has lifted, so ids stay small as players expect.
    for (size_t i = 0; i < fingers_.size(); ++i)
        if (!FindTouch(static_cast<int>(i))) {
            fingers_[i] = finger;
            return static_cast<int>(i);
        }
    fingers_.push_back(finger);
    return static_cast<int>(fingers_.size() - 1);
}

// The pointer leads into touches_, so it is good only until that vector next grows or loses an
// element.
Touch* SdlInputSource::FindTouch(int fingerId) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void SdlInputSource::Pump(InputState& state, double /*unscaledTime*/) {
    // These were handed over as ended by the previous Pump. They go before the new events are
    // replayed, which frees their slots.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) t.phase = TouchPhase::Stationary;

    for (const Pending& e : pending_) {
        switch (e.kind) {
            case Kind::MouseDown:
                state.PointerDown(e.position);
                break;
            case Kind::MouseMove:
                state.PointerMove(e.position);
                break;
            case Kind::MouseUp:
                state.PointerUp(e.position);
                break;
            case Kind::FingerDown: {
                const int id = FingerIndex(e.finger);
                // A finger that lifts and lands again within one frame still has its touch here;
                // it is overwritten so that no id appears twice.
                if (Touch* t = FindTouch(id))
                    *t = {id, e.position, TouchPhase::Began};
                else
                    touches_.push_back({id, e.position, TouchPhase::Began});
                // Only a landing finger can become the primary one. When the primary lifts while
                // others stay down, those do not take over; the next finger to land does.
                if (primaryFinger_ < 0) {
                    primaryFinger_ = id;
                    state.PointerDown(e.position);
                }
                break;
            }
            case Kind::FingerMove:
            case Kind::FingerUp: {
                const int id = FingerIndex(e.finger);
                Touch* t = FindTouch(id);
                // A move or lift without a known landing has no touch to change and is dropped.
                if (!t) break;
                t->position = e.position;
                const bool up = e.kind == Kind::FingerUp;
                // A touch that began this frame stays Began even if it also moved, so its start is
                // not lost; the position is the newest either way.
                if (up)
                    t->phase = TouchPhase::Ended;
                else if (t->phase != TouchPhase::Began)
                    t->phase = TouchPhase::Moved;
                if (id != primaryFinger_) break;
                if (up) {
                    state.PointerUp(e.position);
                    primaryFinger_ = -1;
                } else {
                    state.PointerMove(e.position);
                }
                break;
            }
        }
    }
    pending_.clear();
    for (Key key : keys_) state.PressKey(key);
    keys_.clear();
    // After the queued events, so the loss of focus has the last word over presses from the same
    // frame.
    if (focusLost_) state.LoseFocus();
    focusLost_ = false;
    state.SetTouches(touches_);
    // Opposite arrows held together cancel out to 0.
    state.SetAxis("Horizontal", (right_ ? 1.0f : 0.0f) - (left_ ? 1.0f : 0.0f));
    state.SetAxis("Vertical", (up_ ? 1.0f : 0.0f) - (down_ ? 1.0f : 0.0f));
}

}  // namespace engine
