/*
 * Turns calls from the game flow into panels shown or hidden, and turns button presses and closed
 * popups back into events. A level-end panel reports through its hidden callback, which clears the
 * panels and then raises the next-level or replay event. The haptic switch follows its own path:
 * toggle, icons, then the stored setting.
 */
#include "game/ui/UIController.h"

#include "engine/store/KeyValueStore.h"
#include "engine/ui/UiToggle.h"
#include "game/ui/AbstractPopup.h"
#include "game/ui/LevelText.h"
#include "game/ui/MainPlayerProgressHandler.h"
#include "game/ui/VibrationManager.h"

void UIController::Awake() {
    Singleton::Awake();
    engine::KeyValueStore* store = engine::KeyValueStore::Current();
    // 1 on, 0 off; anything else is kept aside by the store and reads as on.
    const int64_t stored = store ? store->GetInt(VibrationManager::IsVibrationOn, 1, 0, 1) : 1;
    // Set silently and before subscribing, so loading the setting doesn't play the pulse a real
    // press gives; the last call of this method applies the state instead.
    _hapticBtn->SetIsOnWithoutNotify(stored == 1);
    _hapticBtn->onValueChanged.Subscribe(this, &UIController::OnHapticBtnClicked);
    _levelUpPanelHandler->PopupHiddenCallback = [this] { OnNextLevelBtnClick(); };
    _gameOverPanelHandler->PopupHiddenCallback = [this] { OnReplayBtnClick(); };
    ChangeHapticState(_hapticBtn->isOn());
}

void UIController::OnGameStart() {
    HideTutorial();
    _levelRestartBtn->SetActive(true);
}

void UIController::HideLevelRestartButton() {
    _levelRestartBtn->SetActive(false);
}

void UIController::SetLevel(int levelIndex) {
    _levelText->SetLevelIndex(levelIndex);
}

void UIController::SetLevelProgress(float progress) {
    _levelProgressController->SetProgress(progress, false, 0.5f);
}

void UIController::TryShowTutorial(int currentLevel) {
    _levelRestartBtn->SetActive(false);
    // Index 0 doesn't open the tutorial panel, but nothing here closes one that is already open.
    if (currentLevel != 0) _tutorialPanel->SetActive(true);
}

void UIController::ShowLevelUp() {
    _levelRestartBtn->SetActive(false);
    _gameOverPanel->SetActive(false);
    _levelUpPanel->SetActive(true);
    _levelUpPanelHandler->Show();
}

void UIController::ShowGameOver() {
    // Hidden before the delay rather than after it, so a restart can't be pressed while the
    // game-over panel is pending.
    _levelRestartBtn->SetActive(false);
    StartRoutine(DelayedShowGameOver());
}

engine::Routine UIController::DelayedShowGameOver() {
    co_await engine::WaitForSeconds(_gameOverPopupShowDelay);
    _levelUpPanel->SetActive(false);
    _gameOverPanel->SetActive(true);
    _gameOverPanelHandler->Show();
}

void UIController::OnLevelRestartBtnClick() {
    // The panels are cleared before the event, so a handler that opens a screen doesn't have it
    // closed again afterwards.
    DisableAllPopups();
    LevelRestartBtnClickedEvent.Raise();
}

void UIController::OnNextLevelBtnClick() {
    DisableAllPopups();
    NextLevelBtnClickedEvent.Raise();
}

void UIController::OnReplayBtnClick() {
    DisableAllPopups();
    ReplayBtnClickedEvent.Raise();
}

void UIController::DisableAllPopups() {
    _gameOverPanel->SetActive(false);
    _levelUpPanel->SetActive(false);
    _levelUpPanelHandler->Hide();
}

void UIController::HideTutorial() {
    _tutorialPanel->SetActive(false);
}

void UIController::ChangeHapticState(bool isOn) {
    _hapticOn->SetActive(isOn);
    _hapticOff->SetActive(!isOn);
    VibrationManager::OnHapticStateChanged(isOn);
}

void UIController::OnHapticBtnClicked(bool isOn) {
    // The new state is applied first, so the pulse is requested under the setting just chosen.
    ChangeHapticState(isOn);
    VibrationManager::Haptic(engine::HapticKind::SoftImpact);
}
