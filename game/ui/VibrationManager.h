#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/platform/Haptics.h"

/// The game's door to haptics: at most one pulse per frame, and the stored on/off setting.
class VibrationManager : public engine::Component {
public:
    static constexpr std::string_view IsVibrationOn = "IsVibrationOn";

    /// The first request of a frame plays; later ones in the same frame are dropped.
    static void Haptic(engine::HapticKind type);
    /// Stores the setting (1 or 0) and switches the haptic output.
    static void OnHapticStateChanged(bool isOn);
    /// Switches the output without storing anything.
    static void Init(bool isOn);

    /// Runs after every Update of the frame: the next frame may pulse again.
    void LateUpdate() override { _isHapticPlayedOnThisFrame = false; }

private:
    static inline bool _isHapticPlayedOnThisFrame = false;
};
