#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "game/common/Singleton.h"

class GameManager;
class PlayerDemolishScoreManager;
class PlayerScoreManager;
class WinAnimPlayer;

/// Decides when a level ends and who won: the brick race (both sides' bricks reach the level's
/// share of the wall; more bricks wins, ties go to the player) and the basket race (the first side
/// to the configured number of passes decides). Reports the completed share every frame of play.
class LevelCompleteDetector : public Singleton<LevelCompleteDetector> {
public:
    engine::Event<float> LevelProgressUpdateEvent;
    /// The player won.
    engine::Event<> LevelCompletedEvent;
    /// The player lost.
    engine::Event<> LevelFailedEvent;

    void Awake() override;
    void Update() override { OnProgressUpdated(); }

    void Init(int totalBrickCountToDemolish, float demolishPercentToCompleteLevel) {
        _totalBrickCountToDemolish = totalBrickCountToDemolish;
        _demolishPercentToCompleteLevel = demolishPercentToCompleteLevel;
    }
    void Restart() { _isDispatchedFinishEvent = false; }

    // Debugging aids: raise one event, nothing else.
    void TestFailEvent() { LevelFailedEvent.Raise(); }
    void TestCompleteEvent() { LevelCompletedEvent.Raise(); }
    void TestProgressEvent() { LevelProgressUpdateEvent.Raise(0.5f); }

    GameManager* _gameManager = nullptr;
    PlayerScoreManager* _mainPlayerScoreManager = nullptr;
    PlayerScoreManager* _botScoreManager = nullptr;
    PlayerDemolishScoreManager* _mainPlayerDemolishScoreManager = nullptr;
    PlayerDemolishScoreManager* _botDemolishScoreManager = nullptr;
    /// May be absent.
    WinAnimPlayer* _winAnimPlayer = nullptr;
    /// Set in the scene; 0 leaves the basket race out.
    int _ballsCountForWin = 0;
    /// The loaded level's own number of passes, when it has one; written by the level manager at each load.
    std::optional<int> _levelBallsCountForWin;
    /// The passes that win the level in play: its own number, or the scene's.
    int BallsCountForWin() const { return _levelBallsCountForWin.value_or(_ballsCountForWin); }
    // Written by the level manager at each load.
    float _demolishPercentToCompleteLevel = 0.0f;
    int _totalBrickCountToDemolish = 0;
    bool _isDispatchedFinishEvent = false;

private:
    bool IsGameStarted() const;
    void OnProgressUpdated();
    void OnMainPlayerBallCollected(int count);
    void OnWrongAction(int count);
    void OnLevelCompleted(int levelIndex);
    void PlayWinAnimation();
};
