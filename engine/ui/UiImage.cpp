/*
 * Turns a colour, sprite and corner radius into one quad of the draw list. Each setter ignores an
 * unchanged value and otherwise marks the UI dirty; Emit combines the stored values with the
 * inherited paint and the current screen rectangle.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiPaint.h"

namespace engine {

void UiImage::SetColor(Color color) {
    if (color == color_) return;
    color_ = color;
    MarkUiDirty();
}

void UiImage::SetSprite(const Texture* sprite) {
    if (sprite == sprite_) return;
    sprite_ = sprite;
    MarkUiDirty();
}

void UiImage::SetCornerRadius(float radius) {
    if (radius == cornerRadius_) return;
    cornerRadius_ = radius;
    MarkUiDirty();
}

void UiImage::Emit(UiDrawList& list, const RectTransform& rect, const UiPaint& paint) const {
    const Color color = paint.Apply(color_);
    if (color.a <= 0.0f) return;  // nothing to see: spare the renderer
    const UiScreenRect screen = rect.screenRect();
    UiQuad quad;
    quad.min = screen.center - screen.halfSize;
    quad.max = screen.center + screen.halfSize;
    quad.color = color;
    // The smaller scale is used for both axes: radius 10 under scale 2 × 1 stays 10 pixels.
    quad.cornerRadius = cornerRadius_ * std::min(screen.scale.x, screen.scale.y);
    quad.texture = sprite_;
    quad.rotationDegrees = screen.rotationDegrees;
    list.items.emplace_back(quad);
}

}  // namespace engine
