#pragma once

#include <optional>

#include "engine/core/Component.h"

/// The fixed coin bonus for a won level, raised by the earnings upgrade.
class CoinPerLevelUp : public engine::Component {
public:
    /// The bonus in force starts at the base.
    void Awake() override { _currentAmount = _baseCoinAmount; }
    /// Records the bonus of every level as it starts (PlayedCoinAmount).
    void Start() override;

    /// The bonus in force.
    int CoinAmount() const { return _currentAmount; }
    void SetCoinAmount(int amount) { _currentAmount = amount; }
    /// The bonus becomes the base × multiplier, rounded (halves to even).
    void SetMultiplier(float multiplier) { _currentAmount = MultiplyCoins(multiplier, _baseCoinAmount); }
    /// baseCoins × multiplier, rounded to the nearest integer, halves to even (saturating).
    static int MultiplyCoins(float multiplier, int baseCoins);
    /// The bonus in force when the current level started: what it was played with, after the level's
    /// end has put the upgrades back to level 1. Before the first start, the bonus in force. The
    /// level-up panel pays this.
    int PlayedCoinAmount() const { return _playedAmount.value_or(_currentAmount); }

    /// The unmultiplied bonus; configured.
    int _baseCoinAmount = 50;

private:
    int _currentAmount = 0;
    std::optional<int> _playedAmount;
};
