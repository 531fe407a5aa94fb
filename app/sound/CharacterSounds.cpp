/*
 * Turns the events of one thrower, its ball and its teleport into plays, with volume, pitch and
 * pan worked out from the event and from where things stand. Most are fired and forgotten; the
 * aim's stretch is the exception, a voice started on touch, reshaped on each move, muted by a
 * pause and stopped on release. The sounds, player, ball and teleport pointers must be set before
 * Awake runs.
 */
#include "app/sound/CharacterSounds.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "app/sound/GameSounds.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/ball/BallController.h"
#include "game/input/AbstractJoystickControl.h"
#include "game/player/PlayerController.h"
#include "game/player/TeleportVisualFeedback.h"
#include "game/ui/PausePanel.h"

using engine::AudioClock;
using engine::VoiceParams;

namespace {

VoiceParams On(AudioClock clock, float volume, float pitch, float pan) {
    VoiceParams p;
    p.clock = clock;
    p.volume = volume;
    p.pitch = pitch;
    p.pan = pan;
    return p;
}

/// Small pitch differences keep repeats from sounding mechanical. Not the game's random
/// generator: a sound must not change how a seeded game plays.
float Vary(uint32_t& state, float spread) {
    // The top 24 bits of the state, divided by 2^23, give 0 up to just under 2; less 1 and scaled,
    // the result stays within 1 ± spread. A spread of 0.05 gives 0.95 to 1.05.
    state = state * 1664525u + 1013904223u;
    return 1.0f + spread * (static_cast<float>(state >> 8) / 8388608.0f - 1.0f);
}

}  // namespace

engine::Audio& CharacterSounds::audio() const {
    return scene().System<engine::Audio>();
}

void CharacterSounds::Awake() {
    _ball->ThrownEvent.Subscribe(this, &CharacterSounds::OnThrown);
    _ball->HitBrickWallEvent.Subscribe(this, &CharacterSounds::OnBlast);
    _player->OpponentBallHitEvent.Subscribe(this, &CharacterSounds::OnStruck);
    _teleport->TeleportStartedEvent.Subscribe(this, &CharacterSounds::OnTeleport);
    if (_aim) {
        _aim->MouseTapEvent.Subscribe(this, &CharacterSounds::OnAimStart);
        _aim->MouseMoveEvent.Subscribe(this, &CharacterSounds::OnAimMove);
        _aim->MouseReleaseEvent.Subscribe(this, &CharacterSounds::OnAimEnd);
    }
    if (_pause) _pause->PausedEvent.Subscribe(this, &CharacterSounds::OnPaused);
}

float CharacterSounds::PanAt(const glm::vec3& position) const {
    // Sounds at or beyond the half width stop at 0.6 of full pan, so neither side falls silent. At
    // x = 3 the pan is 0.3.
    return std::clamp(position.x / kPanHalfWidth, -1.0f, 1.0f) * 0.6f;
}

void CharacterSounds::OnThrown(glm::vec3 velocity) {
    // Harder throws rush by higher and louder.
    const float speed = std::min(glm::length(velocity) / 20.0f, 1.0f);
    // A throw at speed 10 plays at 0.75 of the volume and pitch 1.0 before variation; from 20 up
    // it stays at full volume and 1.15.
    audio().Play(_sounds->whoosh,
                 On(AudioClock::Game, _volume * (0.5f + 0.5f * speed),
                    (0.85f + 0.3f * speed) * Vary(_variation, 0.05f), PanAt(transform().position())));
}

void CharacterSounds::OnBlast(int bricks) {
    if (bricks <= 0) return;
    // 20 bricks weigh 0.5, which gives the thud 0.725 of the volume and pitch 0.95.
    const float weight = std::min(static_cast<float>(bricks) / kHeaviestBlast, 1.0f);
    const float pan = PanAt(_ball->transform().position());
    // Heavier: louder and lower.
    audio().Play(_sounds->thud,
                 On(AudioClock::Game, _volume * (0.45f + 0.55f * weight), 1.15f - 0.4f * weight, pan));
    // Even one brick gets a clatter: 1 to 5 give one voice, 6 give two, 18 or more give four.
    const int voices = std::min(1 + bricks / kBricksPerClatter, kMaxClatterVoices);
    for (int i = 0; i < voices; ++i) {
        VoiceParams p = On(AudioClock::Game, _volume * (0.5f + 0.1f * static_cast<float>(i)),
                           Vary(_variation, 0.15f), pan);
        // The first voice always comes at 0.03 s, as its index cancels the variation; the fourth
        // falls between 0.12 and 0.24 s.
        p.delay = 0.03f + 0.05f * static_cast<float>(i) * Vary(_variation, 0.4f);
        // The index wraps, so a fourth voice reuses the first of the three takes, at its own pitch
        // and delay.
        audio().Play(_sounds->clatter[static_cast<size_t>(i) % _sounds->clatter.size()], p);
    }
}

void CharacterSounds::OnStruck() {
    audio().Play(_sounds->struck, On(AudioClock::Game, _volume, Vary(_variation, 0.06f),
                                     PanAt(_player->transform().position())));
}

void CharacterSounds::OnTeleport() {
    audio().Play(_sounds->teleport, On(AudioClock::Real, _volume * 0.8f, Vary(_variation, 0.04f),
                                       PanAt(_player->transform().position())));
}

void CharacterSounds::OnAimStart(glm::vec3) {
    // A drag that starts before the last one ended must not leave its looping voice without a
    // handle to stop it.
    audio().Stop(_stretchVoice);
    _stretchVolume = 0.0f;
    // Silent until the drag leaves the finger's dead zone; then it rises with the power.
    _stretchVoice = audio().Play(_sounds->stretch,
                                 On(AudioClock::Real, 0.0f, 0.8f, PanAt(_player->transform().position())));
}

void CharacterSounds::OnAimMove(glm::vec3) {
    if (_stretchVoice == 0) return;
    const float power = std::clamp(_aim->DistanceFactor(), 0.0f, 1.0f);
    // Once moved, the volume runs from 0.15 at no power to 0.6 at full. It is kept in the field so
    // that a resume can restore it.
    _stretchVolume = _aim->HasMoved() ? 0.15f + 0.45f * power : 0.0f;
    audio().SetVolume(_stretchVoice, _stretchVolume);
    audio().SetPitch(_stretchVoice, 0.8f + 0.8f * power);
}

void CharacterSounds::OnAimEnd(glm::vec3) {
    audio().Stop(_stretchVoice, 0.03f);
    // Zero marks that no stretch is playing, so later moves return early.
    _stretchVoice = 0;
}

void CharacterSounds::OnPaused(bool paused) {
    audio().SetVolume(_stretchVoice, paused ? 0.0f : _stretchVolume);
}
