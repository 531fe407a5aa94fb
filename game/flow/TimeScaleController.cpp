/*
 * Joystick and game events switch the scene's clock between two speeds; the normal one is worked
 * out anew at each return, so a changed difficulty or level speed shows only then.
 */
#include "game/flow/TimeScaleController.h"

#include "engine/core/Scene.h"
#include "game/flow/GameManager.h"
#include "game/input/JoystickControl.h"

void TimeScaleController::Awake() {
    _gameManager = GameManager::Instance();
    _initialTimescale = time().timeScale();
    _joystickControl->MouseTapEvent.Subscribe(this, &TimeScaleController::OnSlow);
    // The lambdas drop the event's argument, as OnNormal takes none.
    _joystickControl->MouseReleaseEvent.Subscribe(*this, [this](glm::vec3) { OnNormal(); });
    _gameManager->LevelFailEvent.Subscribe(*this, [this](int) { OnNormal(); });
    _gameManager->LevelCompletedEvent.Subscribe(*this, [this](int) { OnNormal(); });
    _gameManager->LevelRestartEvent.Subscribe(*this, [this](int) { OnNormal(); });
}

void TimeScaleController::OnSlow(glm::vec3) {
    scene().time().SetTimeScale(_slowTimeScale);
}

void TimeScaleController::OnNormal() {
    scene().time().SetTimeScale(NormalTimeScale());
}
