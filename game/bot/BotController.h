#pragma once

#include "engine/core/GameObject.h"
#include "game/flow/ResettableBehaviour.h"

/// The bot's throwing loop; switched on or off by each level.
class BotController : public ResettableBehaviour {
public:
    /// Enables this component and shows or hides the bot's whole rig (the parent of its node).
    void IsEnabled(bool isEnabled) {
        SetEnabled(isEnabled);
        if (engine::Transform* rig = transform().parent()) rig->gameObject().SetActive(isEnabled);
    }
    void Reset() override {}
};
