/*
 * Puts a random win text on a label and pulses the component's own node.
 */
#include "game/ui/WinTextController.h"

#include "engine/render/TextLabel.h"
#include "engine/tween/TransformTweens.h"
#include "toolkit/utils/ListUtility.h"

void WinTextController::Awake() {
    _winText->SetSortingOrder(_orderInLayer);
}

void WinTextController::ShowText() {
    _winText->SetText(ListUtility::GetRandomValue(_winTexts));
    _winText->SetEnabled(true);
    // Two yoyo loops are one trip out and one back.
    engine::Tweens::ScaleTo(transform(), kPulseScale, kPulseDuration).SetLoops(2, engine::LoopType::Yoyo);
}

void WinTextController::HideText() {
    _winText->SetEnabled(false);
}
