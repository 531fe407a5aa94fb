#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/MathTypes.h"

namespace engine {

class UiSystem;

/// A rectangle's place on screen, in pixels with the origin bottom-left.
struct UiScreenRect {
    Vector2 center{0.0f};
    Vector2 halfSize{0.0f};        // after scale
    float rotationDegrees = 0.0f;  // counter-clockwise
    Vector2 scale{1.0f};           // screen pixels per local unit along the rectangle's own axes
};

/// The rectangle of a UI object, laid out in its parent's rectangle. It lives in the object's
/// Transform: the anchored position is the transform's local position measured from the anchor
/// reference point, and scale and rotation are the transform's, so tweens of the transform (a punch
/// of scale, a flight of position) move the UI. Under a canvas, world positions are screen pixels.
///
/// Units are the parent's local units: reference pixels (1080 × 1920) under an unscaled canvas.
class RectTransform final : public Component {
public:
    /// Corners of the anchor box, as fractions (0..1) of the parent rectangle.
    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    /// The point of this rectangle that sits at the anchored position, as fractions of its size.
    Vector2 pivot() const { return pivot_; }
    /// Size beyond the anchor box: the whole size when both anchors are equal.
    Vector2 sizeDelta() const { return sizeDelta_; }
    /// The pivot's offset from where the anchors put it.
    Vector2 anchoredPosition() const;

    /// Setting anchors or pivot keeps the anchored position (the rectangle moves with its anchors).
    void SetAnchors(Vector2 anchorMin, Vector2 anchorMax);
    void SetPivot(Vector2 pivot);
    void SetSizeDelta(Vector2 sizeDelta);
    void SetAnchoredPosition(Vector2 position);

    /// Own size in local units, as of the last layout: (anchorMax − anchorMin) × parent size + sizeDelta.
    Vector2 size() const { return size_; }
    /// Where the rectangle is on screen now, with every scale and rotation above it applied.
    UiScreenRect screenRect() const;
    /// Whether a screen point (pixels, origin bottom-left) lies inside, rotation and scale included.
    /// A rectangle scaled to nothing contains nothing.
    bool Contains(Vector2 screenPoint) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiSystem;
    friend class Canvas;
    static constexpr uint32_t kUnregistered = UINT32_MAX;

    void Changed();
    /// Places this rectangle in its parent's: keeps the anchored position when the parent's size or
    /// these anchors change, and the local position when the parent itself changed (a re-parent).
    void LayoutIn(const RectTransform* parent);
    /// Lays out under the parent's last layout at once, so positions read right away are current.
    void LayoutUnderParent();

    Vector2 anchorMin_{0.5f};
    Vector2 anchorMax_{0.5f};
    Vector2 pivot_{0.5f};
    Vector2 sizeDelta_{100.0f};
    Vector2 size_{100.0f};
    Vector2 anchorReference_{0.0f};  // parent-local point where the anchored position is zero
    ObjectId laidOutParent_;         // the parent transform of the last layout (null for a root)
    bool laidOut_ = false;

    UiSystem* system_ = nullptr;  // while registered
    uint32_t registryIndex_ = kUnregistered;
    uint32_t seenChangeCount_ = 0;  // the transform's change count at the last build
};

}  // namespace engine
