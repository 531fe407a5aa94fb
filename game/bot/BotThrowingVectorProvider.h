#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/physics/Collision.h"
#include "game/ball/BallFlight.h"
#include "game/bot/AIDirectionType.h"
#include "game/bot/DirectionSettings.h"
#include "toolkit/utils/FloatRange.h"

/// Where the bot throws and how hard, on its character: a direction in the play plane by an aim
/// kind drawn from weights, times a force drawn from a range. Weights and range are interpolated
/// between an easy and a hard configuration by the difficulty. A vector is in joystick factors:
/// its length is the share of the full joystick length.
class BotJoystickController;

class BotThrowingVectorProvider : public engine::Component {
public:
    /// Derives the current settings from the configured difficulty.
    void Awake() override;

    /// Clamped to [0, 1]; re-derives the current weights and force range. A hard list shorter than
    /// the easy one is logged and leaves both as they were.
    void SetDifficulty(float difficulty);
    float Difficulty() const { return _difficulty; }
    /// The vector for one throw, and its kind: a kind and vector are redrawn while the vector runs
    /// into a wall close in front of the bot, up to kMaxDraws draws; the last is used regardless.
    glm::vec3 GetProperThrowingDirectionFactor(AIDirectionType& directionType);
    /// A fresh vector of this kind: unit direction times a force from the current range; zero for
    /// a kind outside the five.
    glm::vec3 GetThrowingVector(AIDirectionType directionType);
    /// One draw of a kind and its vector, without the wall test.
    glm::vec3 GetRandomDirection(AIDirectionType& directionType);
    /// A collider on the Wall layer within kWallCheckDistance along direction.
    bool HasWallOnDirection(const glm::vec3& direction);
    /// Of kBrickSamples random directions, the first whose sweep touches the most standing bricks;
    /// a random one when none touches any. Unit length, z = 0.
    glm::vec3 GetDirectionWithMostCountOfBricks();

    const DirectionSettings& CurrentDirectionSettings() const { return _currentDirectionSettings; }
    const FloatRange& CurrentForceRange() const { return _currentForceRange; }

    engine::Transform* _basket = nullptr;
    engine::Transform* _mainPlayerTransform = nullptr;
    FloatRange _easyForceRange;
    FloatRange _hardForceRange;
    DirectionSettings _easyDirectionSettings;
    /// Must list at least as many pairs as the easy settings, in the same order of kinds.
    DirectionSettings _hardDirectionSettings;
    /// In [0, 1]; the configured value holds until the first SetDifficulty.
    float _difficulty = 0.0f;
    /// With the bot's joystick set, a basket throw is lobbed: no harder than its drawn force, on a path
    /// clear of the standing bricks that comes down through the hoop, as steeply as it can up to
    /// _basketDescent (radians below the horizontal) and no flatter than _basketMinDescent. The
    /// joystick's reach and _velocityModifier turn a force into a speed; _ballFlight is how a ball of
    /// _ballRadius flies. Without the joystick, or out of reach, straight at the basket.
    const BotJoystickController* _joystick = nullptr;
    float _velocityModifier = 1.0f;
    BallFlight _ballFlight;
    float _ballRadius = 0.2f;
    float _basketDescent = 1.0f;
    float _basketMinDescent = 0.5f;
    /// How far a lob at a basket above the bot swings sideways: up to half this, along x, on its unit
    /// direction.
    float _basketJitter = 1.0f;

    static constexpr int kMaxDraws = 10;
    static constexpr float kWallCheckDistance = 2.0f;
    static constexpr int kBrickSamples = 20;
    static constexpr float kBrickSweepRadius = 1.0f;
    static constexpr float kBrickSweepDistance = 20.0f;

private:
    void DeriveCurrentSettings();
    /// A lob's unit direction, swung sideways when the basket is above.
    glm::vec3 Jittered(const glm::vec3& launch, const glm::vec3& toBasket) const;

    DirectionSettings _currentDirectionSettings;
    FloatRange _currentForceRange;
    std::vector<engine::RaycastHit> _sweepHits;  // kept between sweeps: aiming allocates nothing
};
