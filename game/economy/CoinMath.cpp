#include "game/economy/CoinMath.h"

#include <cmath>
#include <limits>

namespace {
constexpr double kLowest = std::numeric_limits<int>::min();
constexpr double kHighest = std::numeric_limits<int>::max();
}  // namespace

int CoinMath::Round(double value) {
    if (std::isnan(value)) return 0;
    // The default rounding mode rounds halves to even; it is never changed in the game.
    const double rounded = std::nearbyint(value);
    if (rounded <= kLowest) return std::numeric_limits<int>::min();
    if (rounded >= kHighest) return std::numeric_limits<int>::max();
    return static_cast<int>(rounded);
}

int CoinMath::Saturate(int64_t value) {
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}
