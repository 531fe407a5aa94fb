#pragma once

class CoinPerDemolish;
class CoinPerLevelUp;

/// What the level-end panels pay, with the earnings factor the level was played with (the upgrades
/// are already back at level 1 when a panel opens).
class LevelReward {
public:
    /// A lost level pays at least a random whole number in [kConsolationMin, kConsolationMax].
    static constexpr int kConsolationMin = 110;
    static constexpr int kConsolationMax = 219;

    /// The level bonus plus the coins for the player's bricks (saturating).
    static int ForWin(const CoinPerLevelUp& coinPerLevelUp, const CoinPerDemolish& coinPerDemolish);
    /// The larger of the coins for the player's bricks and a random consolation.
    static int ForLoss(const CoinPerDemolish& coinPerDemolish);
};
