#pragma once

#include "engine/core/Scene.h"
#include "engine/ui/UiSystem.h"

struct PointerHelper {
    /// Whether the first touch is over a UI element; false with no touch.
    static bool IsPointerOverUIElement(engine::Scene& scene) {
        const auto& touches = scene.input().touches();
        if (touches.empty()) return false;
        return scene.System<engine::UiSystem>().HitTest(touches.front().position) != nullptr;
    }
};
