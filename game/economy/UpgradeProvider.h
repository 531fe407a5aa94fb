#pragma once

#include "engine/core/Component.h"
#include "toolkit/utils/FloatRange.h"

/// An upgrade's level counter and the value it gives: min of the range at level 1, max from level
/// _maxUpgradeLevel + 1 on (higher levels are allowed and stay at max). Not stored.
class UpgradeProvider : public engine::Component {
public:
    int GetLevel() const { return _level; }
    /// One level up (it stops at the int range's top).
    void Upgrade();
    /// At the top of the range: a raise would change nothing.
    bool IsAtTop() const { return _maxUpgradeLevel <= 0 || _level > _maxUpgradeLevel; }
    /// Back to level 1.
    void Reset() { _level = 1; }
    /// The range at (level - 1) / _maxUpgradeLevel, clamped to [0, 1]; max when _maxUpgradeLevel is
    /// not above 0.
    float GetValue() const;

    /// Configured.
    FloatRange _valueRange{1.0f, 1.0f};
    /// Raises from level 1 to the top of the range; configured, above 0.
    int _maxUpgradeLevel = 1;

private:
    int _level = 1;
};
