#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class Canvas;
class RectTransform;
class UiPointerTarget;
struct UiPaint;

/// The screen-overlay UI of a scene (scene.System<UiSystem>()): lays out the canvases, keeps the
/// draw list the renderer draws after the 3D scene, and turns the primary pointer into presses and
/// clicks. The pointer is only read, never consumed: the game sees every touch in scene.input() too.
///
/// The draw list is rebuilt only when something in the UI changed: a widget setter, an activation
/// or enable change, a moved, scaled or rotated rectangle (tweens included), or a new screen size.
/// A still UI costs one counter comparison per rectangle per frame.
class UiSystem final : public SceneSystem {
public:
    explicit UiSystem(Scene& scene);
    ~UiSystem() override;

    /// Back to front, screen pixels with the origin bottom-left. Current after this frame's Draw hook;
    /// a renderer drawing from its own Draw hook calls Refresh() first (systems run in creation order).
    const UiDrawList& drawList() const { return drawList_; }
    /// Lays out and rebuilds the draw list if anything changed since the last build.
    void Refresh();
    /// For a change the UI cannot notice by itself (a sibling reorder): the next Refresh rebuilds.
    void MarkDirty() { dirty_ = true; }
    /// Draw-list builds so far; a still UI leaves it unchanged.
    uint64_t rebuildCount() const { return rebuildCount_; }

    /// The front-most element under the screen point that takes the pointer (even one that is not
    /// interactable right now, since it still covers what lies behind), or null.
    UiPointerTarget* HitTest(Vector2 screenPoint);

    /// Raised after any button or toggle of the scene clicked (and did what its click does).
    Event<> clicked;

    /// Pointer down: the front-most target is pressed; pointer up: a click if it is still over it.
    void BeforeUpdate() override;
    void Draw() override { Refresh(); }

private:
    friend class RectTransform;
    friend class Canvas;

    struct Hit {
        UiPointerTarget* target;
        const RectTransform* rect;
        bool interactable;
    };

    void Register(RectTransform& rect);
    void Unregister(RectTransform& rect);
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);

    bool SomethingMoved() const;
    void Rebuild();
    void Walk(GameObject& object, RectTransform& rect, UiPaint paint);
    const Hit* FrontMost(Vector2 screenPoint);
    void PointerDown(Vector2 screenPoint);
    void PointerUp(Vector2 screenPoint);

    UiDrawList drawList_;
    std::vector<Hit> hits_;              // back to front; valid until the next rebuild
    std::vector<RectTransform*> rects_;  // every enabled rectangle; swap-and-pop via its back-index
    std::vector<Canvas*> canvases_;      // in enabling order, which breaks sorting-order ties
    std::vector<Canvas*> order_;         // canvases_ as a rebuild draws them
    Handle<UiPointerTarget> pressed_;
    ScreenSize laidOutScreen_{0, 0};
    uint64_t rebuildCount_ = 0;
    bool dirty_ = true;
};

}  // namespace engine
