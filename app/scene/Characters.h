#pragma once

#include <vector>

#include "engine/math/MathTypes.h"

namespace engine {
class GameObject;
class MeshRenderer;
class Scene;
class Transform;
}  // namespace engine
class AbstractJoystickControl;
class BallController;
class BallScorePanel;
class BotJoystickController;
class DemolishScorePanel;
class PlayerController;
class PlayerDemolishScoreManager;
class PlayerScoreManager;
class ResettableBehaviour;
class WinAnimPlayer;

/// One thrower to build: which side, where it stands, its colours, what drives it and the HUD
/// displays of its counters.
struct CharacterSettings {
    bool isBot = false;
    /// On the ground, in the play plane.
    engine::Vector3 spot{0.0f};
    engine::Color bodyColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color ballColor{1.0f, 1.0f, 1.0f, 1.0f};
    /// What drives the character. Null for the bot: an idle BotJoystickController is made on it.
    AbstractJoystickControl* joystick = nullptr;
    /// Optional.
    BallScorePanel* ballScorePanel = nullptr;
    DemolishScorePanel* demolishScorePanel = nullptr;

    /// The human player on its spot, in its colours, driven by the pointer's joystick.
    static CharacterSettings Player(AbstractJoystickControl& joystick);
    /// The bot on its spot, in its colours.
    static CharacterSettings Bot();
};

/// What the scene wires after building a thrower.
struct CharacterRig {
    /// The rig's parent node: hiding it hides the whole character.
    engine::GameObject* root = nullptr;
    PlayerController* player = nullptr;
    /// The character's own joystick when it made one (the bot's), else null.
    BotJoystickController* botJoystick = nullptr;
    BallController* ball = nullptr;
    PlayerScoreManager* scoreManager = nullptr;
    PlayerDemolishScoreManager* demolishScoreManager = nullptr;
    /// The body's drawn pill, its own material shared by nothing else.
    engine::MeshRenderer* bodyView = nullptr;
    /// Left and right, facing the camera.
    engine::Transform* eyes[2] = {nullptr, nullptr};
    /// To reset at every level load: the ball, the character and the held-ball visuals.
    std::vector<ResettableBehaviour*> resettables;
};

/// A thrower: a soft figure (body, eyes, two hand bodies, the held ball between them), its ball
/// (a separate object, hidden until the first throw), its teleport flashes and its two counters.
/// Builds inside its own template build, so it may be called inside or outside another.
CharacterRig BuildCharacter(engine::Scene& scene, const CharacterSettings& settings);

/// Each thrower's teleports land beside the other, never inside it.
void KeepLandingsApart(PlayerController& a, PlayerController& b);

/// The scene's one spark maker for every ball contact.
void BuildHitSparks(engine::Scene& scene);

/// Chips and dust at every blast, sized by the bricks it knocked loose.
void BuildBlastDust(engine::Scene& scene, BallController& playerBall, BallController& botBall);

/// Confetti over the arena when the player wins; give it to the level completion logic.
WinAnimPlayer& BuildWinEffect(engine::Scene& scene);
