/*
 * Puts the game's sound components on a single scene object and wires each to the objects whose
 * events it follows. Both throwers go through the same helper, while the basket, screen and music
 * components are set up directly. They all share one sound set, chosen once by whether the scene's
 * audio has an output.
 */
#include "app/sound/SoundScene.h"

#include "app/scene/Characters.h"
#include "app/scene/Economy.h"
#include "app/sound/AmbienceLoop.h"
#include "app/sound/BasketSounds.h"
#include "app/sound/CharacterSounds.h"
#include "app/sound/GameSounds.h"
#include "app/sound/InterfaceSounds.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/player/PlayerController.h"

namespace {

/// The bot is heard, a step behind the player's own sounds.
constexpr float kBotVolume = 0.7f;
constexpr float kAmbienceVolume = 1.0f;

// Copies the pointers out of the rig, so the rig struct itself need not outlive the call. The
// teleport feedback is read through the player here, so it must already be assigned.
void AddCharacterSounds(engine::GameObject& object, const GameSounds& sounds, const CharacterRig& rig,
                        AbstractJoystickControl* aim, PausePanel* pause, float volume) {
    auto& c = object.AddComponent<CharacterSounds>();
    c._sounds = &sounds;
    c._player = rig.player;
    c._ball = rig.ball;
    c._teleport = rig.player->_teleportVisualFeedback;
    c._aim = aim;
    c._pause = pause;
    c._volume = volume;
}

}  // namespace

void BuildSounds(engine::Scene& scene, const CharacterRig& player, const CharacterRig& bot,
                 AbstractJoystickControl& aim, BasketController& basket, GameManager& gameManager,
                 const EconomyRefs& economy, PausePanel* pause) {
    const GameSounds& sounds = GameSounds::For(scene.System<engine::Audio>().hasOutput());
    engine::GameObject& object = scene.CreateObject("Sounds");
    AddCharacterSounds(object, sounds, player, &aim, pause, 1.0f);
    // The bot has no joystick aim or pause panel to follow, so CharacterSounds has to accept null
    // for both.
    AddCharacterSounds(object, sounds, bot, nullptr, nullptr, kBotVolume);
    auto& net = object.AddComponent<BasketSounds>();
    net._sounds = &sounds;
    net._basket = &basket;
    auto& screens = object.AddComponent<InterfaceSounds>();
    screens._sounds = &sounds;
    screens._gameManager = &gameManager;
    screens._wallet = economy.wallet;
    screens._upgrades = economy.upgrades;
    auto& music = object.AddComponent<AmbienceLoop>();
    music._sounds = &sounds;
    music._volume = kAmbienceVolume;
}
