#pragma once

#include "engine/core/Event.h"
#include "engine/physics/Collider.h"

/// Turns this object's trigger enter and exit into events, unfiltered.
class TriggerEventHandler : public engine::Component {
public:
    engine::Event<engine::Collider&> TriggerEnterEvent;
    engine::Event<engine::Collider&> TriggerExitEvent;

    void OnTriggerEnter(engine::Collider& other) override { TriggerEnterEvent.Raise(other); }
    void OnTriggerExit(engine::Collider& other) override { TriggerExitEvent.Raise(other); }
};
