#pragma once

#include "engine/math/MathTypes.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class Texture;

/// A filled rectangle of the overlay: a plain or rounded colour, or a sprite tinted by the colour.
class UiImage final : public UiComponent {
public:
    Color color() const { return color_; }
    void SetColor(Color color);
    /// Not owned; null draws the colour alone.
    const Texture* sprite() const { return sprite_; }
    void SetSprite(const Texture* sprite);
    /// In local units (reference pixels under an unscaled canvas); 0 is a sharp rectangle.
    float cornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float radius);

private:
    void Emit(UiDrawList& list, const RectTransform& rect, const UiPaint& paint) const override;

    Color color_ = Color::White();
    const Texture* sprite_ = nullptr;
    float cornerRadius_ = 0.0f;
};

}  // namespace engine
