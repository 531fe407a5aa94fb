/*
 * Builds overlay objects in small steps: Element and Stretched create a child object with its
 * rectangle, and Image and Label then add something visible to an object. Each returns a reference
 * to what it made, so the caller can go on configuring it.
 */
#include "app/scene/UiBuild.h"

#include "app/scene/Tuning.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"

namespace uibuild {

engine::GameObject& Element(engine::Scene& scene, const char* name, engine::Transform& parent,
                            const Place& place) {
    engine::GameObject& object = scene.CreateObject(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    // One point serves as both anchors, so the size below is the rectangle's own and doesn't grow
    // with the parent.
    rect.SetAnchors(place.anchor, place.anchor);
    rect.SetSizeDelta(place.size);
    rect.SetAnchoredPosition(place.position);
    return object;
}

engine::GameObject& Stretched(engine::Scene& scene, const char* name, engine::Transform& parent) {
    engine::GameObject& object = scene.CreateObject(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // With the anchors on opposite corners the size is an offset from the parent's, so zero means
    // an exact fit.
    rect.SetSizeDelta({0.0f, 0.0f});
    return object;
}

engine::UiImage& Image(engine::GameObject& object, engine::Color color, float cornerRadius) {
    auto& image = object.AddComponent<engine::UiImage>();
    image.SetColor(color);
    image.SetCornerRadius(cornerRadius);
    return image;
}

engine::UiLabel& Label(engine::GameObject& object, std::string text, float size, engine::TextAlign align) {
    auto& label = object.AddComponent<engine::UiLabel>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetAlignment(align);
    // The outline scales with the font: size 50 gets 3.5.
    label.SetOutline(tuning::kTextOutline, size * 0.07f);
    return label;
}

}  // namespace uibuild
