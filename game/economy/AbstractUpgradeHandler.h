#pragma once

#include "engine/core/Component.h"

class LevelManager;
class UpgradeProvider;

/// An upgrade: a level kept by its UpgradeProvider, turned into a value applied to a target. Raised
/// by Upgrade(); back to level 1 when the level ends (see ResetOnLevelEnds).
class AbstractUpgradeHandler : public engine::Component {
public:
    virtual int GetLevel() const;
    /// At its top: a raise would change nothing.
    bool IsAtTop() const;
    /// One level up, applied.
    virtual void Upgrade();

    /// Configured.
    UpgradeProvider* _upgradeProvider = nullptr;

protected:
    /// Gives the provider's current value to the target.
    virtual void ApplyUpgrade() = 0;
    /// Back to level 1, applied.
    void ResetUpgrade();
    /// Looks up the level manager and resets the upgrade when a level is won or lost, and also on
    /// a restart when asked. Called when the handler first runs.
    void ResetOnLevelEnds(bool alsoOnRestart);

    LevelManager* _levelManager = nullptr;
};
