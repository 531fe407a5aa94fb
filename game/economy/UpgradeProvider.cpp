/*
 * Counts an upgrade's level and maps it onto the configured value range.
 */
#include "game/economy/UpgradeProvider.h"

#include <limits>

void UpgradeProvider::Upgrade() {
    if (_level < std::numeric_limits<int>::max()) ++_level;
}

float UpgradeProvider::GetValue() const {
    if (_maxUpgradeLevel <= 0) return _valueRange.Max();
    // With _maxUpgradeLevel 4, level 3 gives 2 / 4 = 0.5, the middle of the range.
    return _valueRange.Lerp(static_cast<float>(_level - 1) / static_cast<float>(_maxUpgradeLevel));
}
