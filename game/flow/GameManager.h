#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/flow/Singleton.h"

enum class GamePhase { Menu, Play, Won, Lost };

class MainMenuPopup;
class UIController;
class LevelManager;

/// The spine of the game's logic: turns the level manager's outcomes into screen changes and into
/// its own level events, and gates play with IsGameStarted.
class GameManager : public Singleton<GameManager> {
public:
    engine::Event<int> LevelStartEvent;
    engine::Event<int> LevelFailEvent;
    engine::Event<int> LevelCompletedEvent;
    engine::Event<int> LevelRestartEvent;
    engine::Event<int> LevelReplayEvent;

    void Start() override;
    bool IsGameStarted() const { return _isGameStarted; }
    GamePhase Phase() const { return _phase; }

protected:
    /// For fixtures that drive play without the level cycle.
    void StartPlayForTests() { _isGameStarted = true; }

public:
    MainMenuPopup* _mainMenuPopup = nullptr;
    /// Seconds of game time between a win and the level-up panel.
    float _levelUpPanelDelay = 3.0f;

private:
    int CurrentIndex() const;
    void OnGameStart();
    void OnNextLevel();
    void OnReplay();
    void OnRestart();
    void OnLevelProgress(float ratio);
    void OnLevelUp(int nextLevelIndex);
    void OnGameOver();
    void OnLevelLoaded(int levelIndex);
    /// The menu of the level about to be played: its label, an empty bar, the tutorial hint.
    void ShowMenu();
    /// The share of the bricks needed for the win, from 0 to 1.
    float ProgressTowardWin(float ratio) const;
    engine::Routine ShowLevelUpLater();

    UIController* _uiController = nullptr;
    LevelManager* _levelManager = nullptr;
    bool _isGameStarted = false;
    GamePhase _phase = GamePhase::Menu;
    /// The level-up panel waiting to open; a load cancels it.
    engine::RoutineHandle _pendingLevelUpPanel;
};
