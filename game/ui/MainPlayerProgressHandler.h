/*
 * Forwards the progress-bar calls to one of two bars, chosen in Awake by whether the default bar's
 * object is active.
 */
#pragma once

#include "game/ui/IProgressBar.h"
#include "game/ui/LevelProgressController.h"

/// The player's bar: the single-bar layout's when its object is active, else the racing layout's.
class MainPlayerProgressHandler : public engine::Component, public IProgressBar {
public:
    void Awake() override {
        // activeSelf reads the object's own flag, not its parents', so a default bar under a
        // hidden parent still counts as active. The layout must be set before this runs, as the
        // choice is not repeated.
        _currentProgressController = _defaultProgressController->gameObject().activeSelf()
                                         ? _defaultProgressController
                                         : _multiplayerProgressController;
    }
    void Reset() override { _currentProgressController->Reset(); }
    float GetProgress() override { return _currentProgressController->GetProgress(); }
    void SetProgress(float progress, bool isWithAnimation, float duration) override {
        _currentProgressController->SetProgress(progress, isWithAnimation, duration);
    }

    LevelProgressController* _defaultProgressController = nullptr;
    LevelProgressController* _multiplayerProgressController = nullptr;
    LevelProgressController* _currentProgressController = nullptr;
};
