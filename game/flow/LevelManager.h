#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "game/flow/LevelData.h"
#include "game/flow/Singleton.h"

class LevelLoader;
class LevelDataProvider;
class LevelCompleteDetector;
class BasketController;
class BotController;
class ResettableBehaviour;
class WallCubeCreator;

/// Owns the current level: its stored index, loading its content, and the level events the rest
/// of the game follows.
class LevelManager : public Singleton<LevelManager> {
public:
    static constexpr std::string_view CurrentLevelKey = "CurrentLevel";
    /// The last level index there can be. Levels past the last shipped one are random picks, so this
    /// bound only keeps numbers sane: a stored index past it is refused, and winning it plays it again.
    static constexpr int kMaxLevelIndex = 99999;

    engine::Event<int> LevelUpEvent;
    engine::Event<int> LevelLoadedEvent;
    engine::Event<int> NextLevelLoadedEvent;
    engine::Event<float> LevelProgressUpdateEvent;
    engine::Event<> LevelFailedEvent;
    engine::Event<int> LevelRestartEvent;

    /// Reads the stored index and follows the completion logic; no single-instance registration
    /// here (the first Instance() lookup registers it).
    void Awake() override;

    int CurrentLevelIndex() const { return _currentLevelIndex; }
    int CurrentLevel() const { return _currentLevelIndex + 1; }
    int GetCurrentLevel() const { return _currentLevelIndex + 1; }
    bool ShouldEnableBot() const { return _shouldEnableBot; }

    /// Replaces the stored index before the first load (starting at a chosen level, 0 to
    /// kMaxLevelIndex); not stored.
    void SetCurrentLevelIndex(int levelIndex) { _currentLevelIndex = levelIndex; }
    void LoadLevel(int levelIndex);
    void LoadCurrentLevel() { LoadLevel(_currentLevelIndex); }
    void LoadNextLevel();
    void LevelRestart();

    LevelLoader* _levelLoader = nullptr;
    LevelDataProvider* _levelDataProvider = nullptr;
    LevelCompleteDetector* _levelCompleteDetector = nullptr;
    BasketController* _basketController = nullptr;
    BotController* _botController = nullptr;
    engine::GameObject* _botScoreUI = nullptr;
    engine::GameObject* _botDemolishScoreUI = nullptr;
    std::vector<ResettableBehaviour*> _resettables;
    WallCubeCreator* _wallCubeCreator = nullptr;

private:
    void DeleteOldLevelAssets();
    void OnLevelCompleted();
    void OnLevelFailed();
    void OnLevelProgressUpdated(float ratio);
    /// The index after the current one; the last one is followed by itself.
    int NextLevelIndex() const;

    const LevelData* _currentLevelData = nullptr;
    int _currentLevelIndex = 0;
    bool _shouldEnableBot = false;
};
