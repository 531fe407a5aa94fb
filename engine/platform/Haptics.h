#pragma once

#include <cstdint>

namespace engine {

/// Preset pulses, from the lightest tick to the strongest notification.
enum class HapticKind : uint8_t {
    Selection,
    Light,
    SoftImpact,
    Medium,
    RigidImpact,
    Heavy,
    Success,
    Warning,
    Failure
};

/// The device's haptic output: a phone's vibrator or the first haptic device SDL finds, opened on
/// the first pulse. Without one, pulses are counted and go nowhere. Main thread only.
class Haptics {
public:
    /// One pulse of the preset; nothing while haptics are switched off.
    static void Play(HapticKind kind);
    /// The global switch; on at start.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    /// Pulses played while on, whether or not a device was there to feel them.
    static uint64_t PlayedCount();
};

}  // namespace engine
