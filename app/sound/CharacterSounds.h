#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {
class Audio;
}
struct GameSounds;
class AbstractJoystickControl;
class PausePanel;
class BallController;
class PlayerController;
class TeleportVisualFeedback;

/// What one thrower sounds like: its throw, its ball's blasts, being struck and teleporting, and,
/// for the player, the aim's stretch while the finger drags. Game time except the stretch and the
/// teleport, which follow the finger and the teleport's own real-time staging (the stretch falls
/// silent while the game is paused).
class CharacterSounds : public engine::Component {
public:
    void Awake() override;

    const GameSounds* _sounds = nullptr;
    PlayerController* _player = nullptr;
    BallController* _ball = nullptr;
    TeleportVisualFeedback* _teleport = nullptr;
    /// The finger's joystick; null for the bot, which has no stretch.
    AbstractJoystickControl* _aim = nullptr;
    /// Optional: a drag held over a pause keeps its stretch, silent until play resumes.
    PausePanel* _pause = nullptr;
    /// The bot's sounds sit a little behind the player's.
    float _volume = 1.0f;

    /// A blast of this many bricks or more sounds its heaviest.
    static constexpr int kHeaviestBlast = 40;
    /// Bricks per clatter voice, and the most clatter voices one blast gets.
    static constexpr int kBricksPerClatter = 6;
    static constexpr int kMaxClatterVoices = 4;
    /// Half the arena's width, for panning by position.
    static constexpr float kPanHalfWidth = 6.0f;

private:
    void OnThrown(glm::vec3 velocity);
    void OnBlast(int bricks);
    void OnStruck();
    void OnTeleport();
    void OnAimStart(glm::vec3);
    void OnAimMove(glm::vec3);
    void OnAimEnd(glm::vec3);
    void OnPaused(bool paused);
    float PanAt(const glm::vec3& position) const;
    engine::Audio& audio() const;

    uint32_t _stretchVoice = 0;
    float _stretchVolume = 0.0f;
    uint32_t _variation = 0x5eed;
};
