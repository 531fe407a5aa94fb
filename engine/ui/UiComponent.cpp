/*
 * Gives UI components their shared footing: a RectTransform on the object, and a way to ask for a
 * rebuild.
 */
#include "engine/ui/UiComponent.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void UiComponent::Awake() {
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

RectTransform& UiComponent::rectTransform() const {
    RectTransform* rect = gameObject().GetComponent<RectTransform>();
    assert(rect && "a UI component's object has a RectTransform once the component has awoken");
    return *rect;
}

void UiComponent::MarkUiDirty() const {
    // Looks the system up without requiring it, so a scene without one simply skips the request.
    if (UiSystem* ui = scene().FindSystem<UiSystem>()) ui->MarkDirty();
}

}  // namespace engine
