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
    float worst = 0.0f;
    for (size_t i = 0; i < _count; ++i) worst = std::max(worst, _steps[(_first + i) % _steps.size()]);
    return 1000.0f * worst;
}

// The steps are kept even while hidden, so the numbers are right the moment it shows.
void FrameTimeOverlay::Update() {
    if (scene().input().keyWentDown(engine::Key::F3)) SetShown(!IsShown());
    const float step = time().unscaledDeltaTime();
    if (_count == _steps.size()) {  // full: unwrap into a ring twice the size
        std::rotate(_steps.begin(), _steps.begin() + static_cast<std::ptrdiff_t>(_first), _steps.end());
        _steps.resize(std::max<size_t>(64, 2 * _steps.size()));
        _first = 0;
    }
    _steps[(_first + _count++) % _steps.size()] = step;
    _window += step;
    // The frames that end within the last second (a hair of slack for the sum's rounding).
    while (_count > 1 && _window - Oldest() >= 1.0f - 1e-4f) {
        _window -= Oldest();
        _first = (_first + 1) % _steps.size();
        --_count;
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
