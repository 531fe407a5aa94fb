#include "engine/platform/Haptics.h"

#include <string>

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/core/Log.h"

namespace engine {

namespace {

struct Preset {
    float strength;  // 0..1
    Uint32 milliseconds;
};

Preset PresetOf(HapticKind kind) {
    switch (kind) {
        case HapticKind::Selection:
            return {0.15f, 10};
        case HapticKind::Light:
            return {0.25f, 15};
        case HapticKind::SoftImpact:
            return {0.35f, 20};
        case HapticKind::Medium:
            return {0.5f, 20};
        case HapticKind::RigidImpact:
            return {0.6f, 15};
        case HapticKind::Heavy:
            return {0.8f, 30};
        case HapticKind::Success:
            return {0.5f, 40};
        case HapticKind::Warning:
            return {0.65f, 60};
        case HapticKind::Failure:
            return {0.8f, 80};
    }
    return {0.5f, 20};
}

struct Device {
    bool tried = false;  // the first pulse looks once; a machine without a device stays quiet
    bool subsystemUp = false;
    SDL_Haptic* haptic = nullptr;
};

Device& device() {
    static Device instance;
    return instance;
}

bool& enabled() {
    static bool on = true;
    return on;
}

#ifdef __EMSCRIPTEN__
// The browser's vibration, where the device and the browser have it (phones; not desktops or iOS).
// The body is JavaScript, which the C++ formatter would break.
// clang-format off
EM_JS(void, wallop_vibrate, (int milliseconds), {
    try {
        if (navigator.vibrate) navigator.vibrate(milliseconds);
    } catch (e) {
    }
});
// clang-format on
#endif

uint64_t& playedCount() {
    static uint64_t count = 0;
    return count;
}

[[maybe_unused]] SDL_Haptic* Open() {  // the browser vibrates through its own call
    Device& d = device();
    if (d.tried) return d.haptic;
    d.tried = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        Log::Debug(std::string("Haptics: none (") + SDL_GetError() + ")");
        return nullptr;
    }
    d.subsystemUp = true;
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* haptic = SDL_HapticOpen(i);
        if (!haptic) continue;
        if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
            const char* name = SDL_HapticName(i);
            Log::Debug(std::string("Haptics: ") + (name ? name : "unnamed device"));
            d.haptic = haptic;
            return haptic;
        }
        SDL_HapticClose(haptic);
    }
    Log::Debug("Haptics: no rumble device");
    return nullptr;
}

}  // namespace

void Haptics::Play(HapticKind kind) {
    if (!enabled()) return;
    ++playedCount();
    const Preset preset = PresetOf(kind);
#ifdef __EMSCRIPTEN__
    // The browser's vibration has a length but no strength.
    wallop_vibrate(static_cast<int>(preset.milliseconds));
#else
    if (SDL_Haptic* haptic = Open()) SDL_HapticRumblePlay(haptic, preset.strength, preset.milliseconds);
#endif
}

void Haptics::SetEnabled(bool on) {
    enabled() = on;
    // Looks at the device state directly instead of calling Open, so switching haptics off does
    // not start a search.
    if (!on && device().haptic) SDL_HapticRumbleStop(device().haptic);
}

bool Haptics::IsEnabled() {
    return enabled();
}

uint64_t Haptics::PlayedCount() {
    return playedCount();
}

}  // namespace engine
