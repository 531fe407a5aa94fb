#pragma once

#include <optional>

#include "engine/core/Component.h"

class PlayerDemolishScoreManager;

/// Coins for the bricks the human player knocked loose this level, times the earnings factor.
class CoinPerDemolish : public engine::Component {
public:
    /// Records the earnings factor of every level as it starts (PlayedCoinAmount).
    void Start() override;

    /// Written by the earnings upgrade.
    void SetMultiplier(float multiplier) { _multiplier = multiplier; }
    /// coins × multiplier, rounded to the nearest integer, halves to even; saturates at the int range,
    /// and NaN gives 0.
    static int MultiplyCoins(float multiplier, int coins);
    /// Bricks × ratio, rounded, then × the factor in force now, rounded.
    int CoinAmount() const;
    /// The same with the factor in force when the current level started: what the level was played
    /// with, after the level's end has put the upgrades back to level 1. Before the first start, the
    /// factor in force. The level-end panels pay this.
    int PlayedCoinAmount() const;

    /// Configured: the human player's brick counter.
    PlayerDemolishScoreManager* _mainPlayerDemolishScoreManager = nullptr;
    float _brickToCoinRatio = 1.0f;
    /// The earnings factor; written by the earnings upgrade.
    float _multiplier = 1.0f;

private:
    int AmountWith(float multiplier) const;

    std::optional<float> _playedMultiplier;
};
