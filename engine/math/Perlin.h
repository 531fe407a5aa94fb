#pragma once

namespace engine {

/// Smooth 2D gradient noise, repeating every 256 units on both axes. Same input, same output, on
/// every run and machine (no seed, no state).
class Perlin {
public:
    /// Value in [0, 1]; exactly 0.5 on integer coordinates, where the lattice gradients sit.
    static float Noise(float x, float y);
};

}  // namespace engine
