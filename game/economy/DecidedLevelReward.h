#pragma once

#include "engine/core/Component.h"

class CoinPerDemolish;
class CoinPerLevelUp;
class PlayerCoinManager;

/// Settles a level's reward the moment the level is decided: the win's bonus and brick coins, or the
/// loss's, with the bricks counted then, kept in the wallet as owed until the level-end panel pays it.
/// So the panel shows, and a killed game later pays, the reward of the decision.
class DecidedLevelReward : public engine::Component {
public:
    /// Follows the game manager's decisions.
    void Start() override;

    PlayerCoinManager* _wallet = nullptr;
    CoinPerLevelUp* _coinPerLevelUp = nullptr;
    CoinPerDemolish* _coinPerDemolish = nullptr;
};
