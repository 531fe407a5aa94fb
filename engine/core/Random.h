#pragma once

#include <cstdint>
#include <random>

#include <glm/vec2.hpp>

namespace engine {

/// The engine's one global random generator. Seed it for repeatable runs (--seed, tests).
class Random {
public:
    static void Seed(uint64_t seed);
    /// Integer in [min, max); returns min when the range is empty.
    static int Range(int min, int max);
    /// Float in [min, max], both ends included.
    static float Range(float min, float max);
    /// Float in [0, 1].
    static float Value();
    /// Uniform point inside the unit circle.
    static glm::vec2 InsideUnitCircle();
    /// Uniform direction: a point on the unit circle, from one uniform angle. Never zero, unlike
    /// normalising InsideUnitCircle(), which can draw the centre itself.
    static glm::vec2 OnUnitCircle();

    static std::mt19937_64& Generator();
};

/// While alive, every Random call draws from `stream` in place of the global generator, which is
/// put back untouched at the end: draws made for looks only (a burst's spread) leave a seeded game's
/// sequence as it was. Scopes nest; close them in reverse order.
class RandomStreamScope {
public:
    explicit RandomStreamScope(std::mt19937_64& stream);
    ~RandomStreamScope();
    RandomStreamScope(const RandomStreamScope&) = delete;
    RandomStreamScope& operator=(const RandomStreamScope&) = delete;

private:
    std::mt19937_64& stream_;
};

}  // namespace engine
