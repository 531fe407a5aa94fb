/*
 * Every state change passes through SetIsOnWithoutNotify, which updates the graphics before
 * onValueChanged is raised, so listeners already see the new state. Setting the current state
 * again raises nothing.
 */
#include "engine/ui/UiToggle.h"

#include "engine/core/GameObject.h"

namespace engine {

void UiToggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Raise(isOn_);
}

void UiToggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowGraphics();
}

void UiToggle::SetGraphics(GameObject* onGraphic, GameObject* offGraphic) {
    onGraphic_ = onGraphic;
    offGraphic_ = offGraphic;
    ShowGraphics();
}

void UiToggle::ShowGraphics() const {
    if (GameObject* on = onGraphic_.Get()) on->SetActive(isOn_);
    if (GameObject* off = offGraphic_.Get()) off->SetActive(!isOn_);
}

}  // namespace engine
