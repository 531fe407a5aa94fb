#pragma once

#include "engine/core/Component.h"

namespace engine {

class RectTransform;
struct UiDrawList;
struct UiPaint;

/// Base of the overlay's components (widgets, canvases, groups). Each needs a RectTransform on its
/// object and adds one when it awakes without it. Subclasses that override Awake, OnEnable or
/// OnDisable call this class's version: it is how the UI learns that something must be redrawn.
class UiComponent : public Component {
public:
    void Awake() override;
    void OnEnable() override { MarkUiDirty(); }
    void OnDisable() override { MarkUiDirty(); }

    RectTransform& rectTransform() const;

protected:
    /// Something this component draws, or how it takes the pointer, changed: the UI rebuilds.
    void MarkUiDirty() const;

private:
    friend class UiSystem;
    /// Adjusts what this object and its children inherit (group alpha, a pressed tint).
    virtual void ModifyPaint(UiPaint& /*paint*/) const {}
    /// Appends this component's drawing for the rectangle it sits on.
    virtual void Emit(UiDrawList& /*list*/, const RectTransform& /*rect*/, const UiPaint& /*paint*/) const {}
};

}  // namespace engine
