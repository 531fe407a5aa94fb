#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/common/Singleton.h"

namespace engine {
class UiToggle;
}
class AbstractPopup;
class LevelText;
class MainPlayerProgressHandler;

/// Switches the screens over the scene at the game manager's call, and reports when a level-end
/// panel closes or the restart button is pressed.
class UIController : public Singleton<UIController> {
public:
    engine::Event<> LevelRestartBtnClickedEvent;
    engine::Event<> ReplayBtnClickedEvent;
    engine::Event<> NextLevelBtnClickedEvent;

    void Awake() override;

    void OnGameStart();
    /// The level is decided: restart is no longer offered.
    void HideLevelRestartButton();
    void SetLevel(int levelIndex);
    void SetLevelProgress(float progress);
    void TryShowTutorial(int currentLevel);
    void ShowLevelUp();
    void ShowGameOver();
    /// Bound to the restart button.
    void OnLevelRestartBtnClick();
    void Reset() {}

    MainPlayerProgressHandler* _levelProgressController = nullptr;
    LevelText* _levelText = nullptr;
    engine::GameObject* _levelUpPanel = nullptr;
    AbstractPopup* _levelUpPanelHandler = nullptr;
    engine::GameObject* _gameOverPanel = nullptr;
    AbstractPopup* _gameOverPanelHandler = nullptr;
    engine::GameObject* _tutorialPanel = nullptr;
    engine::GameObject* _levelRestartBtn = nullptr;
    engine::UiToggle* _hapticBtn = nullptr;
    engine::GameObject* _hapticOn = nullptr;
    engine::GameObject* _hapticOff = nullptr;
    float _gameOverPopupShowDelay = 0.1f;

private:
    engine::Routine DelayedShowGameOver();
    void OnNextLevelBtnClick();
    void OnReplayBtnClick();
    void DisableAllPopups();
    void HideTutorial();
    void ChangeHapticState(bool isOn);
    void OnHapticBtnClicked(bool isOn);
};
