/*
 * Keeps two toggles, their icons, the stored settings and the scene's audio in step. Loading and
 * later clicks run through the same two handlers.
 */
#include "app/sound/SoundSwitches.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UiToggle.h"

namespace {

/// 1 on, 0 off, as the haptics setting; anything else is kept aside by the store and reads as on.
bool Stored(std::string_view key) {
    engine::KeyValueStore* store = engine::KeyValueStore::Current();
    // With no current store the setting reads as on, the same as for an absent key.
    return (store ? store->GetInt(key, 1, 0, 1) : 1) == 1;
}

void Store(std::string_view key, bool isOn) {
    if (engine::KeyValueStore* store = engine::KeyValueStore::Current())
        (void)store->SetInt(key, isOn ? 1 : 0);
}

}  // namespace

void SoundSwitches::Awake() {
    // Set without notifying and before subscribing, so each handler runs just once at load, from
    // the direct calls below. Those calls also write the value back, so an absent key becomes 1.
    _soundBtn->SetIsOnWithoutNotify(Stored(IsSoundOn));
    _musicBtn->SetIsOnWithoutNotify(Stored(IsMusicOn));
    _soundBtn->onValueChanged.Subscribe(this, &SoundSwitches::ChangeSoundState);
    _musicBtn->onValueChanged.Subscribe(this, &SoundSwitches::ChangeMusicState);
    ChangeSoundState(_soundBtn->isOn());
    ChangeMusicState(_musicBtn->isOn());
}

void SoundSwitches::ChangeSoundState(bool isOn) {
    _soundOn->SetActive(isOn);
    _soundOff->SetActive(!isOn);
    Store(IsSoundOn, isOn);
    scene().System<engine::Audio>().SetEnabled(isOn);
}

void SoundSwitches::ChangeMusicState(bool isOn) {
    _musicOn->SetActive(isOn);
    _musicOff->SetActive(!isOn);
    Store(IsMusicOn, isOn);
    // Switches the music bus alone, whereas the sound toggle acts on the audio as a whole.
    scene().System<engine::Audio>().SetBusEnabled(engine::AudioBus::Music, isOn);
}
