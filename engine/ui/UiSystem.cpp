/*
 * Turns a scene's registered rectangles and canvases into a draw list and a hit list, and routes
 * the primary pointer through the latter. Refresh rebuilds both lists in one walk when the dirty
 * flag, the screen size or a transform's change counter calls for it. Hit tests refresh first, so
 * a press or release is judged against the current layout. A followed press is kept in a handle
 * until its release or the next press.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/UiPaint.h"
#include "engine/ui/UiPointerTarget.h"

namespace engine {

namespace {

// What a click handler throws is logged like any component callback's, and the frame goes on.
template <class F>
void Guarded(Component& target, const char* what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error("Exception in " + target.TypeName() + " " + what + " on '" + target.name() +
                   "': " + e.what());
    } catch (...) {
        Log::Error("Unknown exception in " + target.TypeName() + " " + what + " on '" + target.name() + "'");
    }
}

}  // namespace

UiSystem::UiSystem(Scene& scene) : SceneSystem(scene) {}

UiSystem::~UiSystem() = default;  // the scene destroys its objects before its systems

void UiSystem::Register(RectTransform& rect) {
    if (rect.registryIndex_ != RectTransform::kUnregistered) return;
    rect.registryIndex_ = static_cast<uint32_t>(rects_.size());
    rects_.push_back(&rect);
    dirty_ = true;
}

void UiSystem::Unregister(RectTransform& rect) {
    const uint32_t index = rect.registryIndex_;
    if (index == RectTransform::kUnregistered) return;
    // The last rectangle fills the hole and takes over its index: of indices 0 to 3, removing 1
    // moves 3 into slot 1.
    rects_[index] = rects_.back();
    rects_[index]->registryIndex_ = index;
    rects_.pop_back();
    // Must follow the index write above: when rect is itself the last entry, that write lands on
    // rect.
    rect.registryIndex_ = RectTransform::kUnregistered;
    dirty_ = true;
}

void UiSystem::Register(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end())
        canvases_.push_back(&canvas);
    dirty_ = true;
}

void UiSystem::Unregister(Canvas& canvas) {
    // Erasing keeps the order of the rest, which swap-and-pop would not; ties in sorting order
    // depend on it.
    std::erase(canvases_, &canvas);
    dirty_ = true;
}

bool UiSystem::SomethingMoved() const {
    for (const RectTransform* rect : rects_)
        if (rect->transform().changeCount() != rect->seenChangeCount_) return true;
    return false;
}

void UiSystem::Refresh() {
    const ScreenSize screen = scene_.screen();
    if (screen.width != laidOutScreen_.width || screen.height != laidOutScreen_.height) dirty_ = true;
    if (!dirty_ && !SomethingMoved()) return;
    // Cleared before the rebuild, so a change marked while it runs is kept for the next Refresh.
    dirty_ = false;
    laidOutScreen_ = screen;
    Rebuild();
    ++rebuildCount_;
    // Layout itself moves transforms; what it moved is accounted for.
    for (RectTransform* rect : rects_) rect->seenChangeCount_ = rect->transform().changeCount();
}

void UiSystem::Rebuild() {
    drawList_.Clear();
    hits_.clear();
    // By sorting order, ties in enabling order: an insertion sort of the few canvases, stable and with no
    // buffer of its own, into a list that keeps its room.
    order_.assign(canvases_.begin(), canvases_.end());
    // The strict comparison stops at equals: orders 5, 0, 5 end as 0, 5, 5 with the first 5 still
    // ahead.
    for (size_t i = 1; i < order_.size(); ++i)
        for (size_t j = i; j > 0 && order_[j]->sortingOrder() < order_[j - 1]->sortingOrder(); --j)
            std::swap(order_[j], order_[j - 1]);
    for (Canvas* canvas : order_)
        if (canvas->Fit(scene_.screen())) Walk(canvas->gameObject(), canvas->rectTransform(), UiPaint{});
}

// The paint is passed by value: what an object's components change reaches its own drawing and its
// descendants, but not its siblings.
void UiSystem::Walk(GameObject& object, RectTransform& rect, UiPaint paint) {
    const auto& components = object.components();
    // A pass of its own, so a modifier listed after a graphic on the same object still affects
    // that graphic.
    for (const auto& c : components)
        if (auto* ui = dynamic_cast<UiComponent*>(c.get()); ui && ui->IsAlive() && ui->enabled())
            ui->ModifyPaint(paint);
    for (const auto& c : components) {
        auto* ui = dynamic_cast<UiComponent*>(c.get());
        if (!ui || !ui->IsAlive() || !ui->enabled()) continue;
        ui->Emit(drawList_, rect, paint);
        if (auto* target = dynamic_cast<UiPointerTarget*>(ui); target && paint.blocksRaycasts)
            hits_.push_back({target, &rect, paint.interactable && target->Interactable()});
    }
    // Children follow their parent in both lists, so they are drawn over it and win the hit test
    // where they overlap.
    for (Transform* childTransform : object.transform().children()) {
        GameObject& child = childTransform->gameObject();
        if (!child.activeInHierarchy()) continue;
        RectTransform* childRect = child.GetComponent<RectTransform>();
        if (!childRect || !childRect->enabled()) continue;  // not part of the UI, nor is its subtree
        childRect->LayoutIn(&rect);
        Walk(child, *childRect, paint);
    }
}

// Searches from the end of hits_, where the last drawn targets are. The result points into hits_,
// so it must not be used after anything that may rebuild.
const UiSystem::Hit* UiSystem::FrontMost(Vector2 screenPoint) {
    Refresh();
    for (auto it = hits_.rbegin(); it != hits_.rend(); ++it)
        if (it->rect->Contains(screenPoint)) return &*it;
    return nullptr;
}

UiPointerTarget* UiSystem::HitTest(Vector2 screenPoint) {
    const Hit* hit = FrontMost(screenPoint);
    return hit ? hit->target : nullptr;
}

void UiSystem::BeforeUpdate() {
    const InputState& input = scene_.input();
    const Vector2 position = input.pointerPosition();
    // Both edges in one frame: still held means the release came first.
    if (input.pointerWentDown() && input.pointerCameUp() && input.pointerHeld()) {
        PointerUp(position);
        PointerDown(position);
        return;
    }
    // A tap that begins and ends within one frame is no longer held, so it passes the test above
    // and runs here as press, then release.
    if (input.pointerWentDown()) PointerDown(position);
    if (input.pointerCameUp()) PointerUp(position);
}

void UiSystem::PointerDown(Vector2 screenPoint) {
    if (UiPointerTarget* stale = pressed_.Get()) {  // its release never came: let it go unclicked
        pressed_.Reset();
        Guarded(*stale, "release", [&] { stale->PointerUp(false); });
    }
    // Looked up only after the stale release, whose handler may have changed the UI.
    const Hit* hit = FrontMost(screenPoint);
    if (!hit || !hit->interactable) return;
    UiPointerTarget* target = hit->target;  // the handler may rebuild the hit list
    bool follow = false;
    Guarded(*target, "pointer down", [&] { follow = target->PointerDown(); });
    // A handler that throws leaves follow false, and a target that did not survive its own handler
    // is not followed.
    if (follow && target->IsAlive()) pressed_ = target;
}

void UiSystem::PointerUp(Vector2 screenPoint) {
    UiPointerTarget* target = pressed_.Get();
    pressed_.Reset();
    if (!target || !target->isActiveAndEnabled()) return;
    const Hit* hit = FrontMost(screenPoint);
    // A release over another target lying in front, or over this one once it stopped being
    // interactable, counts as not over, so the target is told but should not click.
    const bool over = hit && hit->target == target && hit->interactable;
    Guarded(*target, "click", [&] { target->PointerUp(over); });
}

}  // namespace engine
