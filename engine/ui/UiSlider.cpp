/*
 * Turns a number into anchor positions on two optional rectangles; every setter ends in Apply, so
 * value and rectangles can be set in any order.
 */
#include "engine/ui/UiSlider.h"

#include <cmath>

#include "engine/math/MathUtils.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void UiSlider::SetValue(float value) {
    // NaN equals nothing, itself included, so if stored it would defeat the comparison below.
    value = std::isnan(value) ? 0.0f : Mathf::Clamp01(value);
    if (value == value_) return;
    value_ = value;
    Apply();
}

void UiSlider::SetFillRect(RectTransform* fill) {
    fill_ = fill;
    Apply();
}

void UiSlider::SetHandleRect(RectTransform* handle) {
    handle_ = handle;
    Apply();
}

void UiSlider::Apply() const {
    // The rectangles' setters tell the UI it must redraw.
    if (RectTransform* fill = fill_.Get())
        fill->SetAnchors({0.0f, fill->anchorMin().y}, {value_, fill->anchorMax().y});
    if (RectTransform* handle = handle_.Get())
        handle->SetAnchors({value_, handle->anchorMin().y}, {value_, handle->anchorMax().y});
}

}  // namespace engine
