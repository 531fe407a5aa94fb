/*
 * Keeps one looping voice playing, holding its handle so that each restart replaces the old voice
 * instead of layering a second over it. Awake subscribes to audibility changes; Start plays first.
 */
#include "app/sound/AmbienceLoop.h"

#include "app/sound/GameSounds.h"
#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"

void AmbienceLoop::Awake() {
    scene().System<engine::Audio>().audibleChanged.Subscribe(this, &AmbienceLoop::Restart);
}

void AmbienceLoop::Start() {
    Restart();
}

void AmbienceLoop::OnDestroy() {
    // The audio system may already be gone at teardown, so look it up without requiring it.
    if (engine::Audio* audio = scene().FindSystem<engine::Audio>()) audio->Stop(_voice);
}

void AmbienceLoop::Restart() {
    engine::Audio& audio = scene().System<engine::Audio>();
    // Switching off stopped the voice (or refuses it); switching on needs a new one.
    audio.Stop(_voice);
    engine::VoiceParams p;
    p.bus = engine::AudioBus::Music;
    p.clock = engine::AudioClock::Real;
    p.volume = _volume;
    _voice = audio.Play(_sounds->ambience, p);
}
