/*
 * Stores a line of text with its style and emits it as one text item in screen pixels, leaving the
 * line's layout to the renderer. Setters mark the UI dirty only when something differs.
 */
#include "engine/ui/UiLabel.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPaint.h"

namespace engine {

void UiLabel::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    MarkUiDirty();
}

void UiLabel::SetFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    MarkUiDirty();
}

void UiLabel::SetAlignment(TextAlign alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    MarkUiDirty();
}

void UiLabel::SetColor(Color color) {
    if (color == color_) return;
    color_ = color;
    MarkUiDirty();
}

void UiLabel::SetOutline(Color color, float width) {
    if (color == outlineColor_ && width == outlineWidth_) return;
    outlineColor_ = color;
    outlineWidth_ = width;
    MarkUiDirty();
}

void UiLabel::Emit(UiDrawList& list, const RectTransform& rect, const UiPaint& paint) const {
    const Color color = paint.Apply(color_);
    // An outline alone is not drawn either: its alpha is multiplied by the text's, which is zero
    // here.
    if (text_.empty() || color.a <= 0.0f) return;
    const UiScreenRect screen = rect.screenRect();
    UiText item;
    item.text = text_;
    item.min = screen.center - screen.halfSize;
    item.max = screen.center + screen.halfSize;
    // Follows the vertical scale alone: size 48 at scale 0.5 is 24 pixels, whatever the horizontal
    // scale.
    item.fontSize = fontSize_ * screen.scale.y;
    item.color = color;
    item.align = alignment_;
    // Only the tint is applied; multiplying by paint.alpha as well would fade the outline twice.
    item.outlineColor = outlineColor_ * paint.tint;  // the renderer fades it with the text's alpha
    item.outlineWidth = outlineWidth_ * screen.scale.y;
    list.items.emplace_back(std::move(item));
}

}  // namespace engine
