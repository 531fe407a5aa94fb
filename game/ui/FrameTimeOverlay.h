#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class UiLabel;
}  // namespace engine

/// For developers: frames a second and the longest frame of the last second, in real time, in a
/// corner of the screen. F3 shows and hides it; a flag can show it from the start.
class FrameTimeOverlay : public engine::Component {
public:
    void Awake() override;
    void Update() override;

    void SetShown(bool shown);
    bool IsShown() const;
    /// Frames in the last second and the longest of them, in milliseconds.
    int FramesPerSecond() const { return static_cast<int>(_count); }
    float WorstMilliseconds() const;

    engine::GameObject* _panel = nullptr;
    engine::UiLabel* _text = nullptr;
    /// Seconds of real time between two refreshes of the text.
    float _refreshInterval = 0.25f;

private:
    void Refresh();
    float Oldest() const { return _steps[_first]; }

    /// The real steps of the last second, oldest first from _first, wrapping round: a ring that only grows
    /// when a second holds more frames than ever before, so a steady frame allocates nothing.
    std::vector<float> _steps;
    size_t _first = 0;
    size_t _count = 0;
    float _window = 0.0f;
    float _sinceRefresh = 0.0f;
};
