/*
 * Drives the pause panel with the scene's own paused flag as the one record of the state. Update
 * opens the panel from running frames, and OnPausedFrame closes it through an event the scene
 * raises while stopped. Pause and Resume return early when there is nothing to change, so
 * PausedEvent is raised once per change.
 */
#include "game/ui/PausePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiToggle.h"
#include "game/flow/GameManager.h"
#include "game/ui/UIController.h"

void PausePanel::Awake() {
    scene().pausedFrame().Subscribe(this, &PausePanel::OnPausedFrame);
    _panel->SetActive(false);
    _pauseButton->SetActive(false);
}

// Destroyed while paused, the panel would leave the scene stopped with nothing here to resume it.
void PausePanel::OnDestroy() {
    if (IsPaused()) scene().SetPaused(false);
}

bool PausePanel::CanPause() const {
    const GameManager* game = GameManager::Instance();
    return game && game->IsGameStarted();
}

bool PausePanel::IsPaused() const {
    return scene().paused();
}

void PausePanel::Update() {
    const bool inPlay = CanPause();
    // A press of the button this frame paused already: the rest of the frame still runs.
    const bool showButton = inPlay && !IsPaused();
    if (_pauseButton->activeSelf() != showButton) _pauseButton->SetActive(showButton);
    const engine::InputState& input = scene().input();
    if (inPlay && (input.keyWentDown(engine::Key::Escape) || input.focusLost())) Pause();
}

void PausePanel::Pause() {
    if (IsPaused() || !CanPause()) return;
    scene().SetPaused(true);
    ShowSwitches();
    _panel->SetActive(true);
    _pauseButton->SetActive(false);
    PausedEvent.Raise(true);
}

void PausePanel::Resume() {
    if (!IsPaused()) return;
    _panel->SetActive(false);
    _pauseButton->SetActive(CanPause());
    scene().SetPaused(false);
    PausedEvent.Raise(false);
}

void PausePanel::Restart() {
    // Resuming comes first, so the restart handlers run with the scene going again and the panel
    // closed.
    Resume();
    if (UIController* screens = UIController::Instance()) screens->OnLevelRestartBtnClick();
}

void PausePanel::ToggleSwitch(size_t index) {
    if (index >= _switches.size()) return;
    if (engine::UiToggle* toggle = _switches[index].toggle) toggle->SetIsOn(!toggle->isOn());
    ShowSwitches();
}

// Escape again closes the panel; a lost focus while paused changes nothing.
void PausePanel::OnPausedFrame() {
    if (scene().input().keyWentDown(engine::Key::Escape)) Resume();
}

// Reads each toggle back instead of assuming the flip took hold; an entry without a toggle shows
// as off.
void PausePanel::ShowSwitches() {
    for (const MirroredSwitch& mirrored : _switches) {
        const bool on = mirrored.toggle && mirrored.toggle->isOn();
        if (mirrored.on) mirrored.on->SetActive(on);
        if (mirrored.off) mirrored.off->SetActive(!on);
    }
}
