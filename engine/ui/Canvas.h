#pragma once

#include "engine/core/Scene.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/UiComponent.h"

namespace engine {

/// A screen-overlay canvas: the root of a UI tree, drawn over the 3D scene. Its children are laid
/// out in reference pixels (1080 × 1920, portrait) and scaled to the screen so that the whole
/// reference rectangle always fits: on a wider screen (3:4) the height matches and the extra room is
/// width, on a taller one (a 9:19.5 phone) the width matches and the extra room is height. Anchors
/// decide who takes the extra room. The canvas sets its own transform; keep it at the scene's root.
class Canvas final : public UiComponent {
public:
    static constexpr Vector2 kReferenceResolution{1080.0f, 1920.0f};

    /// Canvases draw in increasing sorting order (later on top); equal orders draw in enabling order.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    /// Screen pixels per reference pixel, as of the last fit.
    float scaleFactor() const { return scaleFactor_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiSystem;
    /// Sizes the canvas rectangle to the screen; false for an empty screen (a minimised window).
    bool Fit(ScreenSize screen);

    int sortingOrder_ = 0;
    float scaleFactor_ = 1.0f;
};

}  // namespace engine
