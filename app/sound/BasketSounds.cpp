/*
 * Turns each pass of the ball through the basket into two plays requested at once, the second held
 * back by its own delay rather than by a timer here.
 */
#include "app/sound/BasketSounds.h"

#include "app/sound/GameSounds.h"
#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "game/ball/BasketController.h"

void BasketSounds::Awake() {
    _basket->BallPassedEvent.Subscribe(this, &BasketSounds::OnBallPassed);
}

void BasketSounds::OnBallPassed(BallController*) {
    engine::Audio& audio = scene().System<engine::Audio>();
    audio.Play(_sounds->swish, {});
    engine::VoiceParams flyer;
    flyer.clock = engine::AudioClock::Real;
    flyer.delay = kFlyerDelay;
    audio.Play(_sounds->flyer, flyer);
}
