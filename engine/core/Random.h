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

}  // namespace engine
