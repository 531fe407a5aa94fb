/*
 * Forwards the physics callbacks for trigger contacts to two events, so that other objects can
 * subscribe to them; the contact is passed on by reference and unchanged.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/physics/Collision.h"

/// Turns this object's trigger enter and exit into events, unfiltered.
class TriggerEventHandler : public engine::Component {
public:
    engine::Event<const engine::TriggerContact&> TriggerEnterEvent;
    engine::Event<const engine::TriggerContact&> TriggerExitEvent;

    void OnTriggerEnter(const engine::TriggerContact& contact) override { TriggerEnterEvent.Raise(contact); }
    void OnTriggerExit(const engine::TriggerContact& contact) override { TriggerExitEvent.Raise(contact); }
};
