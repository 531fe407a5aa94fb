#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "game/common/Singleton.h"
#include "game/flow/LevelData.h"

class LevelLoader;
class LevelDataProvider;
class LevelCompleteDetector;
class BasketController;
class BotController;
class Level;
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
    /// The loaded level, until the next load; null when none could be built.
    const Level* LoadedLevel() const { return _loadedLevel; }
    /// The loaded level plays an index past the authored ones (a pick of LevelDataProvider), not its own.
    bool LoadedPastTheEnd() const { return _loadedPastTheEnd; }
    /// The loaded level's share of the wall, in percent, that ends its brick race.
    float GetDemolishPercentToCompleteLevel() const { return _demolishPercentToCompleteLevel; }

    /// Replaces the stored index before the first load (starting at a chosen level, 0 to
    /// kMaxLevelIndex); not stored.
    void SetCurrentLevelIndex(int levelIndex) { _currentLevelIndex = levelIndex; }
    /// Loads the level at `levelIndex`. One that cannot be built (no content, or a template without
    /// a Level) is skipped for the next that can, which becomes the current level; a single
    /// warning names both.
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
    /// The Level of a fresh copy of the level at `levelIndex`, or null when it cannot be built.
    Level* CopyLevel(int levelIndex);
    /// Every load failed: an empty wall, which only the basket race can end.
    void LoadNothing();
    void OnLevelCompleted();
    void OnLevelFailed();
    void OnLevelProgressUpdated(float ratio);
    /// The index after the current one; the last one is followed by itself.
    int NextLevelIndex() const;

    const LevelData* _currentLevelData = nullptr;
    const Level* _loadedLevel = nullptr;
    bool _loadedPastTheEnd = false;
    int _currentLevelIndex = 0;
    bool _shouldEnableBot = false;
    float _demolishPercentToCompleteLevel = 0.0f;
};
