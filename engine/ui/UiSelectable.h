#pragma once

#include "engine/math/MathTypes.h"
#include "engine/ui/UiPointerTarget.h"

namespace engine {

/// Base of pressable widgets (buttons, toggles): a press shows the pressed tint over the object and
/// everything below it; a release still over it clicks.
class UiSelectable : public UiPointerTarget {
public:
    bool interactable() const { return interactable_; }
    /// A non-interactable widget still covers what lies behind it but does not react.
    void SetInteractable(bool interactable);
    void SetPressedTint(Color tint);
    bool isPressed() const { return pressed_; }

    /// A widget switched off mid-press loses the press and will not click.
    void OnDisable() override;

private:
    virtual void OnClick() = 0;

    bool Interactable() const override { return interactable_; }
    bool PointerDown() override;
    void PointerUp(bool over) override;
    void ModifyPaint(UiPaint& paint) const override;
    void SetPressed(bool pressed);

    Color pressedTint_{0.78f, 0.78f, 0.78f, 1.0f};
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace engine
