#pragma once

#include "engine/ui/UiComponent.h"

namespace engine {

/// A UI element that takes the primary pointer: the front-most one under a press gets it, and
/// nothing behind it does. Non-interactable targets still cover what lies behind them.
class UiPointerTarget : public UiComponent {
private:
    friend class UiSystem;
    /// Whether it reacts now; the system also honours the canvas groups above it.
    virtual bool Interactable() const { return true; }
    /// The pointer went down on it; true to follow the press to its release.
    virtual bool PointerDown() = 0;
    /// The pointer came up after a followed press; over is true when it is still over this target.
    virtual void PointerUp(bool /*over*/) {}
};

}  // namespace engine
