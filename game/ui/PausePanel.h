#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class GameObject;
class UiToggle;
}  // namespace engine

/// Pauses play: Escape (or a phone's back button), the window losing focus (minimised, a browser
/// tab hidden) and the pause button open the pause panel and stop the scene's frames (game and
/// real clocks, physics, the bot, routines and tweens); resume goes on exactly where play stopped.
/// The panel offers resume, restart and the haptics, sound and music switches. Only play pauses: the menu and
/// the level-end panels wait for a touch anyway.
class PausePanel : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void Pause();
    void Resume();
    /// Resumes and starts the level again from its menu.
    void Restart();
    /// Flips one of the mirrored settings, through the HUD's switch so the setting is kept as it
    /// is there.
    void ToggleSwitch(size_t index);
    bool IsPaused() const;

    /// Raised with true when play pauses and false when it resumes.
    engine::Event<bool> PausedEvent;

    /// The panel itself, inactive while playing.
    engine::GameObject* _panel = nullptr;
    /// Shown during play only.
    engine::GameObject* _pauseButton = nullptr;
    /// A HUD switch (haptics, sound, music) and the panel's two icons that mirror it.
    struct MirroredSwitch {
        engine::UiToggle* toggle = nullptr;
        engine::GameObject* on = nullptr;
        engine::GameObject* off = nullptr;
    };
    std::vector<MirroredSwitch> _switches;

private:
    void OnPausedFrame();
    void ShowSwitches();
    bool CanPause() const;
};
