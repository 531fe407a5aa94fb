/*
 * Holds a fade and two input flags and folds them into the paint inherited by the subtree; a
 * setter asks for a rebuild only on a real change.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/math/MathUtils.h"
#include "engine/ui/UiPaint.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
    alpha = Mathf::Clamp01(alpha);
    if (alpha == alpha_) return;
    alpha_ = alpha;
    MarkUiDirty();
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (interactable == interactable_) return;
    interactable_ = interactable;
    MarkUiDirty();
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) {
    if (blocks == blocksRaycasts_) return;
    blocksRaycasts_ = blocks;
    MarkUiDirty();
}

// Groups can only narrow what they inherit: 0.5 inside 0.5 gives 0.25, and a flag already false
// stays false.
void CanvasGroup::ModifyPaint(UiPaint& paint) const {
    paint.alpha *= alpha_;
    paint.interactable = paint.interactable && interactable_;
    paint.blocksRaycasts = paint.blocksRaycasts && blocksRaycasts_;
}

}  // namespace engine
