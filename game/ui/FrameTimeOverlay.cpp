#include "game/ui/FrameTimeOverlay.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiLabel.h"

void FrameTimeOverlay::Awake() {
    _panel->SetActive(false);
}

bool FrameTimeOverlay::IsShown() const {
    return _panel->activeSelf();
}

void FrameTimeOverlay::SetShown(bool shown) {
    _panel->SetActive(shown);
    if (shown) Refresh();
}

float FrameTimeOverlay::WorstMilliseconds() const {
    return _steps.empty() ? 0.0f : 1000.0f * *std::max_element(_steps.begin(), _steps.end());
}

// The steps are kept even while hidden, so the numbers are right the moment it shows.
void FrameTimeOverlay::Update() {
    if (scene().input().keyWentDown(engine::Key::F3)) SetShown(!IsShown());
    const float step = time().unscaledDeltaTime();
    _steps.push_back(step);
    _window += step;
    // The frames that end within the last second (a hair of slack for the sum's rounding).
    while (_steps.size() > 1 && _window - _steps.front() >= 1.0f - 1e-4f) {
        _window -= _steps.front();
        _steps.pop_front();
    }
    _sinceRefresh += step;
    if (IsShown() && _sinceRefresh >= _refreshInterval) Refresh();
}

void FrameTimeOverlay::Refresh() {
    _sinceRefresh = 0.0f;
    char text[64];
    std::snprintf(text, sizeof text, "%d fps  worst %.1f ms", FramesPerSecond(), WorstMilliseconds());
    _text->SetText(text);
}
