/*
 * Follows one press from pointer down to release: the pressed flag tints the widget while it is
 * held, and a release over it runs the derived class's click, then raises the system's clicked
 * event.
 */
#include "engine/ui/UiSelectable.h"

#include "engine/ui/UiPaint.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void UiSelectable::SetInteractable(bool interactable) {
    if (interactable == interactable_) return;
    interactable_ = interactable;
    if (!interactable_) SetPressed(false);
    MarkUiDirty();
}

void UiSelectable::SetPressedTint(Color tint) {
    if (tint == pressedTint_) return;
    pressedTint_ = tint;
    // An unpressed widget does not paint with this tint, so only a held one needs a rebuild.
    if (pressed_) MarkUiDirty();
}

void UiSelectable::OnDisable() {
    pressed_ = false;
    UiPointerTarget::OnDisable();
}

bool UiSelectable::PointerDown() {
    SetPressed(true);
    return true;
}

void UiSelectable::PointerUp(bool over) {
    if (!pressed_) return;  // the press was lost on the way (switched off or locked meanwhile)
    SetPressed(false);
    if (!over) return;
    OnClick();
    if (UiSystem* ui = scene().FindSystem<UiSystem>()) ui->clicked.Raise();
}

void UiSelectable::ModifyPaint(UiPaint& paint) const {
    if (pressed_) paint.tint = paint.tint * pressedTint_;
}

void UiSelectable::SetPressed(bool pressed) {
    if (pressed == pressed_) return;
    pressed_ = pressed;
    MarkUiDirty();
}

}  // namespace engine
