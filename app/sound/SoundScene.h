#pragma once

namespace engine {
class Scene;
}
struct CharacterRig;
struct EconomyRefs;
class AbstractJoystickControl;
class BasketController;
class GameManager;
class PausePanel;

/// The game's sounds, each component following the events its sounds answer: both throwers (the
/// player with its aim's stretch, silent in a pause), the basket, the screens and the music bed. Inside the
/// scene's template build, once what they follow is built, and after the scene's audio has its output (a
/// scene that mixes nothing gets silent stand-ins).
void BuildSounds(engine::Scene& scene, const CharacterRig& player, const CharacterRig& bot,
                 AbstractJoystickControl& aim, BasketController& basket, GameManager& gameManager,
                 const EconomyRefs& economy, PausePanel* pause);
