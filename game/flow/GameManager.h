#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/common/Singleton.h"

enum class GamePhase { Menu, Play, Won, Lost };

class MainMenuPopup;
class UIController;
class LevelManager;

/// The spine of the game's logic: turns the level manager's outcomes into screen changes and into
/// its own level events, and gates play with IsGameStarted.
///
/// A level's events, in the order they fire. Three single-instance components pass one outcome along
/// (LevelCompleteDetector → LevelManager → GameManager): where two of them raise an event of the same
/// name it is the same fact, relayed a step later, and a listener hears the raiser whose moment it
/// needs. "Heard by" names the scene's listeners besides sounds, analytics and the autopilot's report;
/// "the camera" is SimpleCameraFollower and ArenaFraming.
///
///  event (argument)           raised by              when, after what
///  -------------------------  ---------------------  ---------------------------------------------------
///  LevelLoadedEvent (index)   LevelManager           end of every load: old level gone, resettables reset,
///                                                    wall built
///      heard by GameManager, GameDifficultyController, PlayerCoinManager, LevelOutcomeAnimation,
///      WallShadow, WinBanner, the camera
///  NextLevelLoadedEvent       LevelManager           right after LevelLoadedEvent, when the load was the
///    (index)                                         next level
///      heard by BotNameChanger, the camera
///  LevelStartEvent (index)    GameManager            the menu closed: IsGameStarted, phase Play, label set
///      heard by JoystickControl, BotController, BotUpgradeManager, BallViewController, CoinPerDemolish,
///      CoinPerLevelUp, the camera
///  LevelProgressUpdateEvent   LevelCompleteDetector  every Update in play: the share of the wall loose
///    (share)                  then LevelManager      relayed at once
///      heard by LevelManager; LevelManager's by GameManager (the bar)
///  LevelCompletedEvent ()     LevelCompleteDetector  after that progress, once per load, still in play:
///                                                    the share reached and the player has at least the
///                                                    bot's bricks; or the player's winning basket pass
///      heard by LevelManager
///  LevelUpEvent (next index)  LevelManager           at once, the next index already stored
///      heard by GameManager, the upgrade handlers (reset)
///  LevelCompletedEvent        GameManager            in OnLevelUp: play stopped, phase Won, the level-up
///    (index)                                         panel due after _levelUpPanelDelay
///      heard by TimeScaleController, LevelCompleteDetector (win effect), LevelOutcomeAnimation,
///      WinBanner, DecidedLevelReward
///  LevelFailedEvent ()        LevelCompleteDetector  as its LevelCompletedEvent, when the bot has more
///                             then LevelManager      bricks or its basket pass wins; relayed at once
///      heard by LevelManager; LevelManager's by GameManager, the upgrade handlers (reset)
///  LevelFailEvent (index)     GameManager            play stopped, phase Lost, the game-over panel due
///      heard by TimeScaleController, LevelOutcomeAnimation, DecidedLevelReward
///  LevelReplayEvent (index)   GameManager            the game-over panel closed, before the reload
///      heard by the camera
///  LevelRestartEvent (index)  GameManager            restart pressed in play: play stopped, phase Menu,
///                                                    before the reload
///      heard by TimeScaleController, ControlForceIndicator, the camera
///  LevelRestartEvent (index)  LevelManager           the same restart, after the reload's LevelLoadedEvent
///      heard by PlayerCoinManager (refunds), the player's upgrade handlers (reset)
///
/// Closing the level-up panel loads the next level (LevelLoadedEvent, NextLevelLoadedEvent); every load
/// ends on the menu, and closing the menu raises LevelStartEvent again.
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
