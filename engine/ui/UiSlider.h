#pragma once

#include "engine/core/Object.h"
#include "engine/ui/UiComponent.h"

namespace engine {

/// A bar showing a value in 0..1 (progress): the fill rectangle's anchors span 0..value of the
/// slider's width, and the handle rectangle (a head marker) is anchored at value. Display only.
class UiSlider final : public UiComponent {
public:
    float value() const { return value_; }
    /// Clamped to 0..1; a value that is not a number (0 / 0) shows as 0.
    void SetValue(float value);
    /// Children of the slider, either may be null.
    void SetFillRect(RectTransform* fill);
    void SetHandleRect(RectTransform* handle);

private:
    void Apply() const;

    Handle<RectTransform> fill_;
    Handle<RectTransform> handle_;
    float value_ = 0.0f;
};

}  // namespace engine
