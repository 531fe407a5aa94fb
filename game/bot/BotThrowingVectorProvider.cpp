/*
 * Chooses where and how hard the bot throws, as a vector whose length is a share of the joystick's
 * full drag. Difficulty blends the easy and hard settings into the current aim weights and force
 * range. A throw then draws a kind by those weights, GetThrowingVector builds its vector, and the
 * draw is repeated while a wall stands in the way. Callers that already know the kind can use
 * GetThrowingVector directly, which skips the wall check.
 */
#include "game/bot/BotThrowingVectorProvider.h"

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtils.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/bot/BotJoystickController.h"
#include "game/common/Layers.h"

namespace {

using engine::Mathf::Normalized;

glm::vec3 RandomDirection() {
    const glm::vec2 d = engine::Random::OnUnitCircle();
    return {d.x, d.y, 0.0f};
}

}  // namespace

void BotThrowingVectorProvider::Awake() {
    DeriveCurrentSettings();
}

void BotThrowingVectorProvider::SetDifficulty(float difficulty) {
    _difficulty = engine::Mathf::Clamp01(difficulty);
    DeriveCurrentSettings();
}

void BotThrowingVectorProvider::DeriveCurrentSettings() {
    std::optional<DirectionSettings> settings =
        DirectionSettings::Lerp(_easyDirectionSettings, _hardDirectionSettings, _difficulty);
    // No blend exists for mismatched lists; returning before either assignment keeps weights and
    // force range from the same earlier difficulty.
    if (!settings) {
        engine::Log::Error("The bot's hard aim weights on '" + name() +
                           "' list fewer kinds than its easy ones; its aim and force stay as they were");
        return;
    }
    _currentDirectionSettings = std::move(*settings);
    _currentForceRange = FloatRange::Lerp(_easyForceRange, _hardForceRange, _difficulty);
}

// Each attempt draws a new kind as well as a new vector, so directionType ends up naming the kind
// of the vector returned. The draw numbered kMaxDraws is returned even if it faces a wall, which
// bounds the loop.
glm::vec3 BotThrowingVectorProvider::GetProperThrowingDirectionFactor(AIDirectionType& directionType) {
    for (int draw = 1;; ++draw) {
        const glm::vec3 vector = GetRandomDirection(directionType);
        if (draw == kMaxDraws || !HasWallOnDirection(vector)) return vector;
    }
}

glm::vec3 BotThrowingVectorProvider::GetThrowingVector(AIDirectionType directionType) {
    const glm::vec3 bot = transform().position();
    glm::vec3 direction(0.0f);
    switch (directionType) {
        case AIDirectionType::Randrom:
            direction = RandomDirection();
            break;
        case AIDirectionType::Basket: {
            const glm::vec3 toBasket = _basket->position() - bot;
            // Drawn once and used twice: as the upper limit on the lob's speed and as the force of
            // the straight throw if no lob is found.
            const float force = _currentForceRange.RandomValueInRange();
            std::optional<glm::vec2> lob;
            if (_joystick) {
                // Launch speed of a throw at force 1. With a longest drag of 5 and a modifier of 2
                // it is 10, so a drawn force of 0.9 allows lobs up to speed 9, and a lob of speed
                // 8 returns a vector of length 0.8.
                const float speedPerForce = _joystick->_maxDistance * _velocityModifier;
                lob = _ballFlight.DropThrough(
                    glm::vec2(toBasket), _basketDescent, _basketMinDescent, force * speedPerForce,
                    BallFlight::PastStandingBricks(scene().System<engine::PhysicsWorld>(), bot, _ballRadius));
                // The lob's own force, no more than the drawn one.
                if (lob)
                    return Normalized(Jittered(glm::vec3(*lob, 0.0f), toBasket)) *
                           (glm::length(*lob) / speedPerForce);
            }
            // Out of reach: straight at it, swung sideways by up to half a unit along x when it is above.
            direction = Normalized(toBasket);
            // Applied to a unit vector, so the swing changes the angle; the normalization below
            // keeps it from changing the force.
            if (toBasket.y > 0.0f) direction.x += engine::Random::Value() - 0.5f;
            return Normalized(direction) * force;
        }
        case AIDirectionType::AlmostBasket:
            // The deflection is a fifth of the unit aim, so it turns the throw by at most about
            // 11.5 degrees.
            direction = Normalized(Normalized(_basket->position() - bot) + 0.2f * RandomDirection());
            break;
        case AIDirectionType::MainPlayer:
            direction = Normalized(_mainPlayerTransform->position() - bot);
            break;
        case AIDirectionType::Bricks:
            direction = GetDirectionWithMostCountOfBricks();
            break;
    }
    // A unit direction times the drawn force; the basket case has returned already with a force of
    // its own.
    return Normalized(direction) * _currentForceRange.RandomValueInRange();
}

// Shifts only a unit copy of the launch, by up to half of _basketJitter along x, and only for a
// basket above the bot. The result is not unit length, so the caller normalizes it again before
// applying the lob's force.
glm::vec3 BotThrowingVectorProvider::Jittered(const glm::vec3& launch, const glm::vec3& toBasket) const {
    glm::vec3 direction = Normalized(launch);
    if (toBasket.y > 0.0f) direction.x += _basketJitter * (engine::Random::Value() - 0.5f);
    return direction;
}

glm::vec3 BotThrowingVectorProvider::GetRandomDirection(AIDirectionType& directionType) {
    directionType = _currentDirectionSettings.GetRandomType();
    return GetThrowingVector(directionType);
}

bool BotThrowingVectorProvider::HasWallOnDirection(const glm::vec3& direction) {
    return scene()
        .System<engine::PhysicsWorld>()
        .Raycast(transform().position(), direction, kWallCheckDistance, Layers::WallMask)
        .has_value();
}

// Sweeps a sphere along kBrickSamples random directions and keeps the one that hits the most. The
// comparison is strict, so the earliest sample wins a tie, and if every sweep hits nothing the
// random starting direction is returned.
glm::vec3 BotThrowingVectorProvider::GetDirectionWithMostCountOfBricks() {
    engine::PhysicsWorld& physics = scene().System<engine::PhysicsWorld>();
    const glm::vec3 origin = transform().position();
    // Standing bricks only: a knocked-loose brick has left the Default layer.
    glm::vec3 best = RandomDirection();
    size_t bestCount = 0;
    for (int i = 0; i < kBrickSamples; ++i) {
        const glm::vec3 sample = RandomDirection();
        physics.SphereCastAll(_sweepHits, origin, kBrickSweepRadius, sample, kBrickSweepDistance,
                              Layers::DefaultMask);
        const size_t count = _sweepHits.size();
        if (count > bestCount) {
            best = sample;
            bestCount = count;
        }
    }
    return best;
}
