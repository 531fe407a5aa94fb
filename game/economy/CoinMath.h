#pragma once

#include <cstdint>

/// Coin arithmetic that never overflows: results outside the 32-bit range stop at its ends.
class CoinMath {
public:
    /// The nearest integer, halves to the even neighbour (2.5 → 2, 3.5 → 4); NaN gives 0.
    static int Round(double value);
    /// value within [INT32_MIN, INT32_MAX].
    static int Saturate(int64_t value);
    static int Add(int a, int b) { return Saturate(int64_t{a} + int64_t{b}); }
    /// coins × multiplier, rounded as Round does.
    static int Multiply(int coins, float multiplier) {
        return Round(static_cast<double>(coins) * static_cast<double>(multiplier));
    }
};
