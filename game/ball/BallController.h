#pragma once

#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Bounds.h"
#include "engine/physics/Collision.h"
#include "game/common/ResettableBehaviour.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine
class BallSizeController;

/// A thrower's ball: held hidden by its character, thrown in the play plane, and on a fast enough
/// brick contact it knocks loose every standing brick along its path, credited to its thrower.
class BallController : public ResettableBehaviour {
public:
    /// The ball passed through a basket, once per flight.
    engine::Event<> PassedThroughBasketEvent;
    /// The ball blasted a wall; the argument is the number of hits of the blast.
    engine::Event<int> HitBrickWallEvent;
    /// The ball left its thrower's hands with this velocity.
    engine::Event<glm::vec3> ThrownEvent;

    /// Records where the ball rests between levels, then hides it until the first throw.
    void Awake() override;
    /// Keeps the ball in the play plane and in the arena.
    void FixedUpdate() override;
    /// The velocity contacts judge by: as it was before the collision response changed it.
    void LateUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    /// The caller has already placed, detached and enabled the ball.
    void ThrowBall(const glm::vec3& velocity);
    void Enable(bool isEnabled);
    void StopMovement();
    /// Stopped, hidden and attached to parent, keeping its world position.
    void TakeBall(engine::Transform& parent);
    /// Hidden and still at its initial position; the parent stays as it is.
    void Reset() override;
    /// Counts at most once per flight.
    void OnBallPassedThroughBasket();
    void SetUpgradeFactor(float upgradeFactor) { _upgradeFactor = upgradeFactor; }

    bool IsPassedThroughBasket() const { return _isPassedThroughBasket; }
    bool IsEnemyBall() const { return _isEnemyBall; }
    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    engine::Rigidbody* Body() const { return _body; }

    engine::Rigidbody* _body = nullptr;
    float _velocityFactor = 1.0f;
    /// The bot's ball: its bricks count for the bot.
    bool _isEnemyBall = false;
    BallSizeController* _ballSizeController = nullptr;
    /// Upgrade factor → blast reach per unit of speed.
    engine::AnimationCurve _affectRadiusFactor;
    /// Upgrade factor → sideways kick given to each brick knocked loose.
    engine::AnimationCurve _forceFactor;
    float _minSpeedToBeDestructing = 3.5f;
    float _bounceRestrictingThreshold = 9.0f;
    float _bounceRestrictingFactor = 0.2f;
    float _upgradeFactor = 1.0f;
    /// The arena's box. A ball found farther outside it than kArenaMargin has gone through the ground
    /// or a side wall: it is put back at its thrower's spot as if reset. Its thrower never follows it
    /// out of the box. None: no bound.
    std::optional<engine::Bounds> _arena;

    /// The arena's box in the play plane: the ground at y = 0, side walls at x = ±halfWidth up to height.
    static engine::Bounds ArenaBox(float halfWidth, float height);
    /// How deep a ball may be in the ground or a side wall and still come back. Under a pile of bricks
    /// or a character, or for one step at speed, a ball sinks up to its own size into them (0.17 m into
    /// the ground in autopilot play); the solids are a metre thick and push back whatever has not
    /// reached their middle.
    static constexpr float kArenaMargin = 0.5f;
    /// The blast's sphere is the ball's size plus this share.
    static constexpr float kHitRadiusFactor = 1.15f;
    /// Beyond this distance from z = 0 the ball is put back into its plane.
    static constexpr float kPlaneTolerance = 0.1f;

private:
    void ExplodeWalls();
    void RestrictBounce();

    glm::vec3 _currentVelocity{0.0f};
    glm::vec3 _initialPosition{0.0f};
    bool _isPassedThroughBasket = false;
    float _initialZPosition = 0.0f;
    std::vector<engine::RaycastHit> _blastHits;  // kept between blasts: a blast allocates no list
};
