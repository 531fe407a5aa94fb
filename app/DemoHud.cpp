/*
 * Builds the demo's overlay from fixed texts and numbers: a level title, a progress bar, a coin
 * counter and a play button under one canvas. Element makes a placed object, and Image and Label
 * add a component to it and return that component for further settings. Nothing here is wired to
 * game state, and the button gets no action.
 */
#include "app/DemoScene.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"

using namespace engine;

namespace {

// The anchor is a fraction of the parent, and position is an offset from it: {0.5, 1} with {0,
// -110} lies 110 units below the middle of the top edge.
struct Place {
    Vector2 anchor{0.5f};
    Vector2 position{0.0f};
    Vector2 size{100.0f};
};

GameObject& Element(Scene& scene, const char* name, Transform& parent, const Place& place) {
    GameObject& object = scene.CreateObject(name, &parent);
    auto& rect = object.AddComponent<RectTransform>();
    // One point serves as both anchors, so the element keeps its own size and does not stretch
    // with its parent.
    rect.SetAnchors(place.anchor, place.anchor);
    rect.SetSizeDelta(place.size);
    rect.SetAnchoredPosition(place.position);
    return object;
}

UiImage& Image(GameObject& object, Color color, float radius) {
    auto& image = object.AddComponent<UiImage>();
    image.SetColor(color);
    image.SetCornerRadius(radius);
    return image;
}

UiLabel& Label(GameObject& object, std::string text, float size, TextAlign align = TextAlign::Center) {
    auto& label = object.AddComponent<UiLabel>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetAlignment(align);
    label.SetOutline({0.1f, 0.12f, 0.2f, 0.9f}, 6.0f);
    return label;
}

}  // namespace

void BuildDemoHud(Scene& scene) {
    Transform& canvas = scene.CreateObject("Canvas").AddComponent<Canvas>().transform();

    GameObject& level = Element(scene, "Level", canvas, {{0.5f, 1.0f}, {0, -110}, {600, 110}});
    Label(level, "LEVEL 3", 84);

    const Place bar{{0.5f, 1.0f}, {0, -215}, {820, 56}};
    Image(Element(scene, "Progress back", canvas, bar), {0.1f, 0.14f, 0.3f, 0.55f}, 28);
    // Shares the Place of the back, so the two stay aligned if the bar is moved. The radius 28 is
    // half the height of 56, which makes the ends round.
    Image(Element(scene, "Progress fill", canvas, bar), {1.0f, 0.62f, 0.15f, 1.0f}, 28).SetFillAmount(0.62f);

    GameObject& coins = Element(scene, "Coins", canvas, {{1.0f, 1.0f}, {-210, -330}, {300, 84}});
    Image(coins, {0.1f, 0.14f, 0.3f, 0.45f}, 42);
    Image(Element(scene, "Coin", coins.transform(), {{0.0f, 0.5f}, {42, 0}, {64, 64}}), {1.0f, 0.82f, 0.1f, 1.0f}, 32);
    Label(Element(scene, "Amount", coins.transform(), {{0.5f, 0.5f}, {24, 0}, {200, 84}}), "1,250", 54);

    GameObject& play = Element(scene, "Play", canvas, {{0.5f, 0.0f}, {0, 260}, {560, 170}});
    Image(play, {0.2f, 0.78f, 0.35f, 1.0f}, 50);
    play.AddComponent<UiButton>();
    Label(Element(scene, "Play label", play.transform(), {{0.5f, 0.5f}, {0, 0}, {560, 170}}), "PLAY", 92);
}
