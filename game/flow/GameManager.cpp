/*
 * Runs the cycle of menu, play, and win or loss. Panel buttons and level outcomes arrive as events
 * subscribed in Start; each handler sets the phase, drives the UI and raises this class's own
 * event for other listeners. A win opens its panel through a delayed routine, whose handle tells
 * OnLevelLoaded whether a load has overtaken it.
 */
#include "game/flow/GameManager.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "game/flow/LevelManager.h"
#include "game/ui/MainMenuPopup.h"
#include "game/ui/UIController.h"

void GameManager::Start() {
    scene().time().SetTargetFrameRate(60);
    _uiController = UIController::Instance();
    _levelManager = LevelManager::Instance();

    _uiController->NextLevelBtnClickedEvent.Subscribe(*this, [this] { OnNextLevel(); });
    _uiController->ReplayBtnClickedEvent.Subscribe(*this, [this] { OnReplay(); });
    _uiController->LevelRestartBtnClickedEvent.Subscribe(*this, [this] { OnRestart(); });
    _levelManager->LevelProgressUpdateEvent.Subscribe(this, &GameManager::OnLevelProgress);
    _levelManager->LevelUpEvent.Subscribe(this, &GameManager::OnLevelUp);
    _levelManager->LevelFailedEvent.Subscribe(*this, [this] { OnGameOver(); });
    _levelManager->LevelLoadedEvent.Subscribe(this, &GameManager::OnLevelLoaded);

    // Loaded after the subscriptions, but OnLevelLoaded returns early here as no panel is waiting,
    // so Start shows the menu itself.
    _levelManager->LoadLevel(CurrentIndex());
    ShowMenu();
    _mainMenuPopup->PopupHiddenCallback = [this] { OnGameStart(); };
}

int GameManager::CurrentIndex() const {
    return _levelManager->CurrentLevelIndex();
}

void GameManager::OnGameStart() {
    _uiController->OnGameStart();
    // Flag and phase are set before LevelStartEvent, so its listeners already see play as started.
    _isGameStarted = true;
    _phase = GamePhase::Play;
    _uiController->SetLevel(CurrentIndex() + 1);
    LevelStartEvent.Raise(CurrentIndex());
}

void GameManager::OnNextLevel() {
    // _isGameStarted is not touched here: OnLevelUp cleared it at the win, as OnGameOver does
    // before a replay.
    _phase = GamePhase::Menu;
    _levelManager->LoadNextLevel();
    ShowMenu();
}

void GameManager::OnReplay() {
    _phase = GamePhase::Menu;
    LevelReplayEvent.Raise(CurrentIndex());
    _levelManager->LoadLevel(CurrentIndex());
    ShowMenu();
}

void GameManager::OnRestart() {
    // Once a level is decided its outcome stands and its panel is on its way.
    if (_phase == GamePhase::Won || _phase == GamePhase::Lost) return;
    _isGameStarted = false;
    _phase = GamePhase::Menu;
    LevelRestartEvent.Raise(CurrentIndex());
    _levelManager->LoadLevel(CurrentIndex());
    // Follows the load, so that the restart's refund and upgrade resets come after the level's own
    // load handling.
    _levelManager->LevelRestart();
    ShowMenu();
}

void GameManager::OnLevelLoaded(int /*levelIndex*/) {
    if (!_pendingLevelUpPanel) return;
    // A load from outside the cycle while a won level's panel waits: the panel belongs to the old
    // level and must not open over the new one, which starts from its menu like any other.
    StopRoutine(_pendingLevelUpPanel);
    _pendingLevelUpPanel = {};
    _phase = GamePhase::Menu;
    ShowMenu();
}

void GameManager::ShowMenu() {
    _uiController->SetLevel(CurrentIndex() + 1);
    _uiController->SetLevelProgress(0.0f);
    _mainMenuPopup->Show();
    _uiController->TryShowTutorial(CurrentIndex());
}

float GameManager::ProgressTowardWin(float ratio) const {
    // Rescales the loose share to the share needed: with 80 percent required, a ratio of 0.4 gives
    // 40 / 80 = 0.5, and 0.9 gives 1.125, capped at 1.
    const float share = ratio * 100.0f / _levelManager->GetDemolishPercentToCompleteLevel();
    return share > 0.0f ? std::min(share, 1.0f) : 0.0f;  // an empty wall's NaN shows as nothing done
}

void GameManager::OnLevelProgress(float ratio) {
    _uiController->SetLevelProgress(ProgressTowardWin(ratio));
}

void GameManager::OnLevelUp(int /*nextLevelIndex*/) {
    _isGameStarted = false;
    _phase = GamePhase::Won;
    _uiController->HideLevelRestartButton();
    // A win by basket pass can come before enough bricks are loose, so the bar is filled here
    // explicitly.
    _uiController->SetLevelProgress(1.0f);
    _pendingLevelUpPanel = StartRoutine(ShowLevelUpLater());
    LevelCompletedEvent.Raise(CurrentIndex());
}

engine::Routine GameManager::ShowLevelUpLater() {
    co_await engine::WaitForSeconds(_levelUpPanelDelay);
    // Cleared before the panel opens: the load that follows its closing would otherwise take the
    // panel as still waiting and show the menu a second time.
    _pendingLevelUpPanel = {};
    _uiController->ShowLevelUp();
}

void GameManager::OnGameOver() {
    _isGameStarted = false;
    _phase = GamePhase::Lost;
    // Shown without a routine, unlike the win panel, so a loss leaves no handle for a later load
    // to cancel.
    _uiController->ShowGameOver();
    LevelFailEvent.Raise(CurrentIndex());
}
