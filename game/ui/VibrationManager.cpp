/*
 * Limits pulses with a static flag that only LateUpdate clears, so some instance has to be
 * updating or the first pulse is also the last.
 */
#include "game/ui/VibrationManager.h"

#include "engine/store/KeyValueStore.h"

void VibrationManager::Haptic(engine::HapticKind type) {
    if (_isHapticPlayedOnThisFrame) return;
    _isHapticPlayedOnThisFrame = true;
    engine::Haptics::Play(type);
}

void VibrationManager::OnHapticStateChanged(bool isOn) {
    if (engine::KeyValueStore* store = engine::KeyValueStore::Current())
        (void)store->SetInt(IsVibrationOn, isOn ? 1 : 0);
    engine::Haptics::SetEnabled(isOn);
}

void VibrationManager::Init(bool isOn) {
    engine::Haptics::SetEnabled(isOn);
}
