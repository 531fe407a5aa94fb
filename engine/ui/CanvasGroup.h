#pragma once

#include "engine/ui/UiComponent.h"

namespace engine {

/// Fades and gates a whole subtree of the UI (a popup): its alpha multiplies everything drawn below
/// it, nested groups multiply, and the input flags hold for every element below.
class CanvasGroup final : public UiComponent {
public:
    float alpha() const { return alpha_; }
    /// Clamped to 0..1.
    void SetAlpha(float alpha);
    /// False: the elements below still cover what lies behind them but do not react.
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    /// False: the pointer passes through the elements below as if they were not there.
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks);

private:
    void ModifyPaint(UiPaint& paint) const override;

    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace engine
