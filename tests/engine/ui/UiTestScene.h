#pragma once

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/SceneHarness.h"

namespace ui_test {

/// How a test element sits in its parent.
struct Placement {
    engine::Vector2 anchorMin{0.5f};
    engine::Vector2 anchorMax{0.5f};
    engine::Vector2 pivot{0.5f};
    engine::Vector2 position{0.0f};
    engine::Vector2 size{100.0f};
};

/// A headless scene with one canvas on a screen of the given size.
class UiTestScene {
public:
    explicit UiTestScene(int width = 1080, int height = 1920) {
        scene().screen() = {width, height};
        canvas = &AddCanvas("Canvas");
    }

    engine::Scene& scene() { return harness.scene(); }
    engine::UiSystem& ui() { return scene().System<engine::UiSystem>(); }

    engine::Canvas& AddCanvas(std::string name, int sortingOrder = 0) {
        auto& c = scene().CreateObject(std::move(name)).AddComponent<engine::Canvas>();
        c.SetSortingOrder(sortingOrder);
        return c;
    }

    /// A UI object under parent (the canvas when null) with component T, placed as asked.
    template <class T>
    T& Add(std::string name, const Placement& placement = {}, engine::GameObject* parent = nullptr) {
        engine::GameObject& parentObject = parent ? *parent : canvas->gameObject();
        auto& object = scene().CreateObject(std::move(name), &parentObject.transform());
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetAnchors(placement.anchorMin, placement.anchorMax);
        rect.SetPivot(placement.pivot);
        rect.SetSizeDelta(placement.size);
        rect.SetAnchoredPosition(placement.position);
        if constexpr (std::is_same_v<T, engine::RectTransform>)
            return rect;
        else
            return object.AddComponent<T>();
    }

    /// A press and a release, each in its own frame.
    void Tap(engine::Vector2 down, engine::Vector2 up) {
        harness.PointerDown(down);
        harness.Step();
        harness.PointerUp(up);
        harness.Step();
    }
    void Tap(engine::Vector2 at) { Tap(at, at); }

    testing_support::SceneHarness harness;
    engine::Canvas* canvas = nullptr;
};

}  // namespace ui_test
