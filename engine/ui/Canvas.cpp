/*
 * Fits the canvas rectangle to the screen and keeps the canvas registered with the UI system while
 * enabled. Enabling fits before registering, so the transform is already in screen pixels by then.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Canvas::SetSortingOrder(int order) {
    if (order == sortingOrder_) return;
    sortingOrder_ = order;
    MarkUiDirty();
}

void Canvas::OnEnable() {
    UiComponent::OnEnable();
    Fit(scene().screen());  // world positions below are screen pixels from the start
    scene().System<UiSystem>().Register(*this);
}

void Canvas::OnDisable() {
    UiComponent::OnDisable();
    if (UiSystem* ui = scene().FindSystem<UiSystem>()) ui->Unregister(*this);
}

bool Canvas::Fit(ScreenSize screen) {
    // A zero size would make the scale zero and the division below meaningless; the last fit is
    // kept instead.
    if (screen.width <= 0 || screen.height <= 0) return false;
    const Vector2 pixels(static_cast<float>(screen.width), static_cast<float>(screen.height));
    // The smaller ratio wins: a 1536 × 2048 screen gives min(1.42, 1.07), so the canvas becomes
    // 1440 × 1920 units.
    scaleFactor_ = std::min(pixels.x / kReferenceResolution.x, pixels.y / kReferenceResolution.y);

    RectTransform& rect = rectTransform();
    rect.size_ = pixels / scaleFactor_;
    // With the pivot centred and placed at half the screen, the lower left corner lands on pixel
    // (0, 0).
    rect.pivot_ = Vector2(0.5f);
    // Written only when they differ: every write would mark the whole tree as moved.
    const glm::vec3 position(0.5f * pixels, 0.0f);
    const glm::vec3 scale(scaleFactor_, scaleFactor_, 1.0f);
    if (transform().localPosition() != position) transform().SetLocalPosition(position);
    if (transform().localScale() != scale) transform().SetLocalScale(scale);
    return true;
}

}  // namespace engine
