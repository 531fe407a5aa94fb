#pragma once

#include "game/flow/ResettableBehaviour.h"

/// The bot's throwing loop; switched on or off by each level.
class BotController : public ResettableBehaviour {
public:
    void IsEnabled(bool enabled) { _isEnabled = enabled; }
    bool isEnabled() const { return _isEnabled; }
    void Reset() override {}

private:
    bool _isEnabled = true;
};
