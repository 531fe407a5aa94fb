#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class UiToggle;
}

/// The sound and music switches beside the haptics switch: each shows its on or off icon, is
/// stored in the save (1 or 0, absent counts as on) and switches the scene's audio.
class SoundSwitches : public engine::Component {
public:
    static constexpr std::string_view IsSoundOn = "IsSoundOn";
    static constexpr std::string_view IsMusicOn = "IsMusicOn";

    /// Loads both settings into the toggles and the audio, then follows the toggles.
    void Awake() override;

    engine::UiToggle* _soundBtn = nullptr;
    engine::GameObject* _soundOn = nullptr;
    engine::GameObject* _soundOff = nullptr;
    engine::UiToggle* _musicBtn = nullptr;
    engine::GameObject* _musicOn = nullptr;
    engine::GameObject* _musicOff = nullptr;

private:
    void ChangeSoundState(bool isOn);
    void ChangeMusicState(bool isOn);
};
