#pragma once

#include <string>

#include "engine/math/MathTypes.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

/// A line of text in its rectangle; the renderer lays it out (vertically centred). Sizes are in
/// local units (reference pixels under an unscaled canvas) and follow the rectangle's scale.
class UiLabel final : public UiComponent {
public:
    const std::string& text() const { return text_; }
    /// UTF-8.
    void SetText(std::string text);
    float fontSize() const { return fontSize_; }
    void SetFontSize(float size);
    TextAlign alignment() const { return alignment_; }
    void SetAlignment(TextAlign alignment);
    Color color() const { return color_; }
    void SetColor(Color color);
    Color outlineColor() const { return outlineColor_; }
    float outlineWidth() const { return outlineWidth_; }
    /// Width 0 draws no outline.
    void SetOutline(Color color, float width);

private:
    void Emit(UiDrawList& list, const RectTransform& rect, const UiPaint& paint) const override;

    std::string text_;
    float fontSize_ = 48.0f;
    TextAlign alignment_ = TextAlign::Center;
    Color color_ = Color::White();
    Color outlineColor_ = Color::Clear();
    float outlineWidth_ = 0.0f;
};

}  // namespace engine
