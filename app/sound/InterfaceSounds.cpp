/*
 * Plays the interface's sounds on real time, so they don't depend on the game clock: clicks,
 * purchases and level results each map straight to one clip, while added coins go through a
 * handler that picks between two.
 */
#include "app/sound/InterfaceSounds.h"

#include "app/sound/GameSounds.h"
#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiSystem.h"
#include "game/economy/PlayerCoinManager.h"
#include "game/economy/PlayerUpgradeManager.h"
#include "game/flow/GameManager.h"
#include "game/ui/CoinUIUpdater.h"

namespace {

engine::VoiceParams RealTime(float volume = 1.0f) {
    engine::VoiceParams p;
    p.clock = engine::AudioClock::Real;
    p.volume = volume;
    return p;
}

}  // namespace

void InterfaceSounds::Awake() {
    engine::Scene& s = scene();
    // The four handlers below copy this pointer instead of going through the component, so the
    // sounds must be set before Awake; a later change would reach only OnCoinAdded, which reads
    // the field each time.
    const GameSounds* sounds = _sounds;
    s.System<engine::UiSystem>().clicked.Subscribe(
        *this, [&s, sounds] { s.System<engine::Audio>().Play(sounds->tap, RealTime()); });
    _upgrades->UpgradedEvent.Subscribe(
        *this, [&s, sounds] { s.System<engine::Audio>().Play(sounds->purchase, RealTime()); });
    _gameManager->LevelCompletedEvent.Subscribe(
        *this, [&s, sounds](int) { s.System<engine::Audio>().Play(sounds->fanfare, RealTime()); });
    _gameManager->LevelFailEvent.Subscribe(
        *this, [&s, sounds](int) { s.System<engine::Audio>().Play(sounds->sting, RealTime()); });
    _wallet->CoinAddedEvent.Subscribe(this, &InterfaceSounds::OnCoinAdded);
}

void InterfaceSounds::OnCoinAdded(int coins) {
    if (coins <= 0) return;  // nothing for the counter to count
    // The counter's count runs short or long by the same rule the counter uses.
    const bool isShort = coins <= CoinUIUpdater::kSmallChange;
    // Exactly kSmallChange coins still count as short.
    scene().System<engine::Audio>().Play(isShort ? _sounds->coinsShort : _sounds->coinsLong, RealTime(0.8f));
}
