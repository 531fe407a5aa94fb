#include "game/flow/GameManager.h"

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

    _levelManager->LoadLevel(CurrentIndex());
    _uiController->TryShowTutorial(CurrentIndex());
    _uiController->SetLevel(CurrentIndex() + 1);
    _mainMenuPopup->Show();
    _mainMenuPopup->PopupHiddenCallback = [this] { OnGameStart(); };
}

int GameManager::CurrentIndex() const { return _levelManager->CurrentLevelIndex(); }

void GameManager::OnGameStart() {
    _uiController->OnGameStart();
    _isGameStarted = true;
    _phase = GamePhase::Play;
    _uiController->SetLevel(CurrentIndex() + 1);
    LevelStartEvent.Raise(CurrentIndex());
}

void GameManager::OnNextLevel() {
    _phase = GamePhase::Menu;
    _levelManager->LoadNextLevel();
    _mainMenuPopup->Show();
    _uiController->TryShowTutorial(CurrentIndex());
}

void GameManager::OnReplay() {
    _phase = GamePhase::Menu;
    LevelReplayEvent.Raise(CurrentIndex());
    _levelManager->LoadLevel(CurrentIndex());
    _mainMenuPopup->Show();
    _uiController->TryShowTutorial(CurrentIndex());
}

void GameManager::OnRestart() {
    _isGameStarted = false;
    _phase = GamePhase::Menu;
    LevelRestartEvent.Raise(CurrentIndex());
    _levelManager->LoadLevel(CurrentIndex());
    _levelManager->LevelRestart();
    _mainMenuPopup->Show();
    _uiController->TryShowTutorial(CurrentIndex());
}

void GameManager::OnLevelProgress(float ratio) { _uiController->SetLevelProgress(ratio); }

void GameManager::OnLevelUp(int /*nextLevelIndex*/) {
    _isGameStarted = false;
    _phase = GamePhase::Won;
    StartRoutine(ShowLevelUpLater());
    LevelCompletedEvent.Raise(CurrentIndex());
}

engine::Routine GameManager::ShowLevelUpLater() {
    co_await engine::WaitForSeconds(_levelUpPanelDelay);
    _uiController->ShowLevelUp();
}

void GameManager::OnGameOver() {
    _isGameStarted = false;
    _phase = GamePhase::Lost;
    _uiController->ShowGameOver();
    LevelFailEvent.Raise(CurrentIndex());
}
