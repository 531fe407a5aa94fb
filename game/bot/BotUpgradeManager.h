#pragma once

#include <vector>

#include "game/common/Singleton.h"

class AbstractUpgradeHandler;
class GameManager;

/// The bot grows stronger as each level starts: every one of its upgrades rises by 1 to 5 levels
/// (uniform), whether or not the level has a bot.
class BotUpgradeManager : public Singleton<BotUpgradeManager> {
public:
    /// Registers, looks up the game manager and follows level starts.
    void Awake() override;

    static constexpr int kMinRaisesPerStart = 1;
    static constexpr int kMaxRaisesPerStart = 5;

    /// Configured.
    std::vector<AbstractUpgradeHandler*> _upgradeHandlers;

private:
    void OnLevelStart(int levelIndex);

    GameManager* _gameManager = nullptr;
};
