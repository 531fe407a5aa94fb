#pragma once

#include "engine/core/Event.h"
#include "engine/ui/UiPointerTarget.h"

namespace engine {

/// A screen area that raises onPointerDown when a press lands on it (and nothing in front of it
/// takes the press first). It draws nothing of its own.
class PointerDownArea final : public UiPointerTarget {
public:
    Event<> onPointerDown;

private:
    bool PointerDown() override {
        onPointerDown.Raise();
        return false;
    }
};

}  // namespace engine
