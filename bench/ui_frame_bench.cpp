/*
 * Times Scene::Tick on one fixed UI tree under two conditions: nothing changes between frames, or
 * one label gets new text before every frame. BuildFullUi creates the tree through the Element and
 * Label helpers and hands back the coin label, which the second benchmark writes to. Each
 * benchmark owns its scene and builds it before the timed loop, so construction is not measured.
 * Counters are read after the loop and describe the state the last tick left.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiToggle.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Scene;
using engine::Vector2;

// Passes one point as both anchors, so size alone gives the rect its extent. A rect that should
// stretch has to be given other anchors afterwards, as the progress fill is.
GameObject& Element(Scene& scene, const char* name, GameObject& parent, Vector2 anchor, Vector2 position,
                    Vector2 size) {
    GameObject& object = scene.CreateObject(name, &parent.transform());
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

// Labels share one 300 by 60 rect anchored at the parent's centre; only text and position vary.
engine::UiLabel& Label(Scene& scene, GameObject& parent, const char* text, Vector2 position) {
    auto& label =
        Element(scene, "label", parent, {0.5f, 0.5f}, position, {300, 60}).AddComponent<engine::UiLabel>();
    label.SetText(text);
    return label;
}

// The game's screens at once: HUD, menu with three upgrade buttons, haptics toggle, a popup. 42 widgets.
engine::UiLabel& BuildFullUi(Scene& scene) {
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();

    GameObject& coins = Element(scene, "coins", canvas, {1, 1}, {-200, -80}, {320, 100});
    coins.AddComponent<engine::UiImage>().SetCornerRadius(40);
    // This reference is returned at the end, after many more objects and components have been
    // created, so it relies on components keeping their address.
    engine::UiLabel& coinText = Label(scene, coins, "1250", {30, 0});
    Element(scene, "coin icon", coins, {0, 0.5f}, {50, 0}, {80, 80}).AddComponent<engine::UiImage>();
    Label(scene, canvas, "Lv. 12", {0, 800});

    GameObject& bar = Element(scene, "progress", canvas, {0.5f, 1}, {0, -260}, {800, 40});
    bar.AddComponent<engine::UiImage>().SetCornerRadius(20);
    auto& slider = bar.AddComponent<engine::UiSlider>();
    GameObject& fill = Element(scene, "fill", bar, {0, 0}, {0, 0}, {0, 0});
    fill.AddComponent<engine::UiImage>().SetCornerRadius(20);
    // Element can only set two equal anchors, so the fill starts as a zero-sized point and is
    // spread from corner to corner of the bar here.
    fill.GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
    slider.SetFillRect(fill.GetComponent<RectTransform>());
    slider.SetValue(0.4f);

    GameObject& restart = Element(scene, "restart", canvas, {0, 1}, {120, -120}, {140, 140});
    restart.AddComponent<engine::UiImage>().SetCornerRadius(30);
    restart.AddComponent<engine::UiButton>();
    Element(scene, "restart icon", restart, {0.5f, 0.5f}, {0, 0}, {80, 80}).AddComponent<engine::UiImage>();

    GameObject& menu = Element(scene, "menu", canvas, {0.5f, 0}, {0, 400}, {1000, 500});
    menu.AddComponent<engine::UiImage>().SetColor({0, 0, 0, 0.4f});
    // The buttons sit at x = -320, 0 and 320. With a width of 280 that leaves gaps of 40.
    for (int i = 0; i < 3; ++i) {
        GameObject& button =
            Element(scene, "upgrade", menu, {0.5f, 0.5f}, {-320.0f + 320.0f * i, 0}, {280, 400});
        button.AddComponent<engine::UiImage>().SetCornerRadius(30);
        button.AddComponent<engine::UiButton>();
        Label(scene, button, "Arrow", {0, 140});
        Label(scene, button, "Lvl 2", {0, 40});
        Label(scene, button, "30", {0, -120});
        Element(scene, "coin", button, {0.5f, 0.5f}, {-90, -120}, {60, 60}).AddComponent<engine::UiImage>();
        // Each button also carries a switched-off child of its own size, so the tree holds three
        // inactive objects besides the active ones.
        Element(scene, "inactive", button, {0.5f, 0.5f}, {0, 0}, {280, 400}).SetActive(false);
    }
    GameObject& toggle = Element(scene, "haptics", canvas, {1, 1}, {-120, -260}, {120, 120});
    toggle.AddComponent<engine::UiImage>().SetCornerRadius(60);
    GameObject& on = Element(scene, "on", toggle, {0.5f, 0.5f}, {0, 0}, {80, 80});
    on.AddComponent<engine::UiImage>();
    GameObject& off = Element(scene, "off", toggle, {0.5f, 0.5f}, {0, 0}, {80, 80});
    off.AddComponent<engine::UiImage>();
    // Both graphics occupy the same spot and size, and the toggle receives them by pointer, so
    // they have to exist before this call.
    toggle.AddComponent<engine::UiToggle>().SetGraphics(&on, &off);

    GameObject& popup = Element(scene, "level up", canvas, {0.5f, 0.5f}, {0, 0}, {900, 1100});
    popup.AddComponent<engine::UiImage>().SetCornerRadius(50);
    // All seven labels land on the same rect in the popup's centre; they add load, not a readable
    // layout.
    for (const char* text : {"Level complete", "84%", "16%", "+120", "You", "vs", "Bot"})
        Label(scene, popup, text, {0, 0});
    GameObject& collect = Element(scene, "collect", popup, {0.5f, 0}, {0, 120}, {500, 160});
    collect.AddComponent<engine::UiImage>().SetCornerRadius(40);
    collect.AddComponent<engine::UiButton>();
    Label(scene, collect, "Collect", {0, 0});
    return coinText;
}

void BM_UiFrameStill(benchmark::State& state) {
    Scene scene;
    BuildFullUi(scene);
    // The first tick of a freshly built tree runs outside the timed loop, so its cost stays out of
    // the average.
    scene.Tick(1.0f / 60.0f);
    for (auto _ : state) scene.Tick(1.0f / 60.0f);
    const auto& ui = scene.System<engine::UiSystem>();
    state.counters["items"] = static_cast<double>(ui.drawList().items.size());
    state.counters["rebuilds"] = static_cast<double>(ui.rebuildCount());
}
BENCHMARK(BM_UiFrameStill);

// A counting coin counter: one label changes every frame, the whole list is rebuilt.
void BM_UiFrameOneTextChanging(benchmark::State& state) {
    Scene scene;
    engine::UiLabel& coins = BuildFullUi(scene);
    int value = 0;
    for (auto _ : state) {
        // Counting up first gives "1", "2", "3" and so on, so no iteration repeats the text before
        // it. The string conversion and SetText are part of the measured time.
        coins.SetText(std::to_string(++value));
        scene.Tick(1.0f / 60.0f);
    }
    state.counters["items"] = static_cast<double>(scene.System<engine::UiSystem>().drawList().items.size());
}
BENCHMARK(BM_UiFrameOneTextChanging);

}  // namespace
