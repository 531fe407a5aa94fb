#pragma once

#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "engine/math/Bounds.h"
#include "game/common/ResettableBehaviour.h"

namespace engine {
class Rigidbody;
}
class AbstractJoystickControl;
class BallController;
class BallPlaceholderController;
class PlayerDemolishScoreManager;
class PlayerScoreManager;
class TeleportVisualFeedback;

/// A thrower's character, for either side: a tap fetches its ball (at once when it is near, else
/// by teleport), a drag's release throws it, and a ball striking it ends its aim.
class PlayerController : public ResettableBehaviour {
public:
    /// This character was struck by a ball.
    engine::Event<> OpponentBallHitEvent;

    void Awake() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    /// Back to its spot holding its ball, which waits at its own initial position; counts to 0.
    void Reset() override;

    bool IsBallWithPlayer() const { return _isBallWithPlayer; }

    AbstractJoystickControl* _joystickControl = nullptr;
    BallController* _ballController = nullptr;
    BallPlaceholderController* _ballPlaceholderController = nullptr;
    TeleportVisualFeedback* _teleportVisualFeedback = nullptr;
    PlayerScoreManager* _playerScoreManager = nullptr;
    PlayerDemolishScoreManager* _playerDemolishScoreManager = nullptr;
    engine::Rigidbody* _body = nullptr;
    /// What vanishes during a teleport.
    engine::GameObject* _toDisable = nullptr;
    /// Drag vector → throw velocity.
    float _velocityModifier = 1.0f;
    /// Where the body may land when it meets its ball (its centre), so a character never ends up
    /// inside a side wall or out of view; without it, the ball's arena.
    std::optional<engine::Bounds> _landingArea;
    /// The other thrower's body: a landing steps aside from it, so a teleport to a ball at the
    /// other's feet (or to the same spot as the other's) lands beside it, never inside it. Null:
    /// nothing to keep clear of.
    const engine::Transform* _keepClearOf = nullptr;
    /// Centre to centre, across and up: nearer in both, two bodies overlap.
    glm::vec2 _clearance{1.0f, 1.0f};

    /// A ball nearer than this is taken in place; farther, the character teleports to it.
    static constexpr float kReachDistance = 1.0f;
    /// Recoil impulse per unit of drag, against the throw.
    static constexpr float kRecoilFactor = 1.1f;
    /// Beyond this distance from z = 0 a tap puts the character back into its plane.
    static constexpr float kPlaneTolerance = 0.1f;
    /// A spot clamped into the landing area this close to the full clearance still counts as clear.
    static constexpr float kClearanceSlack = 1e-4f;
    /// The joystick vector a hit drops the ball with: inside the player's dead zone, straight
    /// down for the bot.
    static constexpr glm::vec3 kDropArrow{0.0f, -0.1f, 0.0f};

private:
    void OnTap(glm::vec3 position);
    void OnRelease(glm::vec3 position);
    /// Where the body goes so that the held ball's spot lands on the ball, inside the landing area.
    glm::vec3 BallMeetingPosition() const;
    glm::vec3 InsideLandingArea(const glm::vec3& spot) const;
    /// spot, or where the landing area allows beside the other thrower when spot overlaps it.
    glm::vec3 ClearOfTheOther(const glm::vec3& spot) const;
    void MoveToBallPosition();
    void AddBallAsChild();
    void ThrowBall();

    glm::vec3 _initialPosition{0.0f};
    float _initialZPosition = 0.0f;
    bool _isBallWithPlayer = true;
};
