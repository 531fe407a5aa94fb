/*
 * Makes repeated Show or Hide calls harmless and runs each transition in a fixed order: state,
 * hook, callback.
 */
#include "game/ui/AbstractPopup.h"

void AbstractPopup::Show() {
    if (IsShown()) return;
    // Changed first, so the hook and the callback already see the new state.
    SetIsShown(true);
    OnShow();
    DispatchShownCallback();
}

void AbstractPopup::Hide() {
    if (!IsShown()) return;
    SetIsShown(false);
    OnHide();
    DispatchHiddenCallback();
}

void AbstractPopup::DispatchShownCallback() {
    // A copy: the callback may reassign its own slot.
    if (auto callback = PopupShownCallback) callback();
}

void AbstractPopup::DispatchHiddenCallback() {
    if (auto callback = PopupHiddenCallback) callback();
}
