#pragma once

#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"
#include "engine/render/ParticleSystem.h"

class BallController;

/// Chips and dust where a blast knocked bricks loose, more, bigger and wider the more it knocked: a
/// one-brick knock throws a few small chips and one puff, a forty-brick blast a spray and a cloud.
/// One world-space particle system per kind serves every blast (moved to it and emitted into, its
/// particle cap bounding the cost); nothing is built per blast, and a standing wall costs nothing.
/// The spread draws on a generator of its own, so the looks never change a seeded game.
class BlastDust : public engine::Component {
public:
    void Awake() override;

    /// One kind of particle and how a blast's brick count sizes it.
    struct Kind {
        engine::ParticleSystem* system = nullptr;
        float perBrick = 1.0f;
        int least = 1;
        int most = 10;
    };
    /// Particles of a kind for a blast of `bricks`: perBrick each, at least `least`, at most `most`.
    static int CountFor(const Kind& kind, int bricks);
    /// How much wider a blast of `bricks` spreads its particles: the square root of the count, from 1
    /// for a single brick up to _mostSpread. Speeds and sizes grow by its square root.
    float SpreadFor(int bricks) const;

    /// Each thrower's ball and the colour of the chips its blasts throw.
    struct Thrower {
        BallController* ball = nullptr;
        engine::Color chipColor = engine::Color::White();
    };
    std::vector<Thrower> _throwers;
    Kind _chips;
    /// Takes its colour as built.
    Kind _dust;
    float _mostSpread = 4.0f;

private:
    void OnBlast(const Thrower& thrower, int bricks);
    void Emit(const Kind& kind, const engine::ParticleSystem::Settings& base, const engine::Vector3& at,
              int bricks);

    engine::ParticleSystem::Settings _chipBase;
    engine::ParticleSystem::Settings _dustBase;
    std::mt19937_64 _looks{0xC41B5ull};
};
