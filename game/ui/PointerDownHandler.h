#pragma once

#include "engine/core/Event.h"
#include "engine/ui/PointerDownArea.h"
#include "game/common/BehaviourExtension.h"

/// A touch area of the screen that raises PointerDownEvent when pressed.
class PointerDownHandler : public engine::Component {
public:
    engine::Event<> PointerDownEvent;

    void Awake() override {
        BehaviourExtension::AddComponentIfNeeded<engine::PointerDownArea>(gameObject())
            .onPointerDown.Subscribe(*this, [this] { PointerDownEvent.Raise(); });
    }
};
