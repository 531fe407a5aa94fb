/*
 * Computes 2D gradient noise from a fixed table, with no state between calls. Noise finds the unit
 * cell holding the point and hashes its four corners with Hash. Gradient turns each hash into a
 * slope's value at the point, and Lerp blends the four with weights from Fade. Neighbouring cells
 * hash their shared corners alike, which keeps the result continuous across cell borders.
 */
#include "engine/math/Perlin.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {
// The reference permutation of improved noise; any fixed shuffle of 0..255 would do.
constexpr std::array<uint8_t, 256> kPermutation = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,
    69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,
    94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136,
    171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122,
    60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161,
    1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,
    164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126,
    255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213,
    119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253,
    19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,  242, 193,
    238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,
    222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

int Hash(int x, int y) {
    // Both masks let Noise pass cell + 1 unwrapped: 256 & 255 is 0, so the far edge of cell 255
    // shares its gradients with cell 0 and the repeat has no seam.
    return kPermutation[(kPermutation[x & 255] + y) & 255];
}

// Quintic fade: zero first and second derivatives at the lattice, so no creases between cells.
float Fade(float t) {
    // Maps 0 to 0, 0.5 to 0.5 and 1 to 1, so at a lattice point only that corner's gradient
    // counts.
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

// Eight directions, all of length sqrt(2): with equal lengths the sum stays within [-1, 1].
float Gradient(int hash, float x, float y) {
    constexpr float kSqrt2 = 1.41421356f;
    switch (hash & 7) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return kSqrt2 * x;
        case 5:
            return -kSqrt2 * x;
        case 6:
            return kSqrt2 * y;
        default:
            return -kSqrt2 * y;
    }
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
}  // namespace

float Perlin::Noise(float x, float y) {
    // NaN and infinity have no cell, and converting them to int would be undefined, so they get
    // the middle value.
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    const float floorX = std::floor(x);
    const float floorY = std::floor(y);
    // Cell indices are taken modulo 256 by the hash, which is what makes the noise repeat.
    const int cellX = static_cast<int>(std::fmod(floorX, 256.0f)) & 255;
    // fmod comes before the cast because a large float may not fit an int. It keeps the sign, and
    // the mask then wraps negatives: -1 becomes 255.
    const int cellY = static_cast<int>(std::fmod(floorY, 256.0f)) & 255;
    // Taken from the floor, the offset stays non-negative for negative input too: x = -0.25 gives
    // floor -1 and offset 0.75.
    const float fx = x - floorX;
    const float fy = y - floorY;
    const float u = Fade(fx);
    const float v = Fade(fy);

    const float n00 = Gradient(Hash(cellX, cellY), fx, fy);
    const float n10 = Gradient(Hash(cellX + 1, cellY), fx - 1.0f, fy);
    const float n01 = Gradient(Hash(cellX, cellY + 1), fx, fy - 1.0f);
    const float n11 = Gradient(Hash(cellX + 1, cellY + 1), fx - 1.0f, fy - 1.0f);
    const float n = Lerp(Lerp(n00, n10, u), Lerp(n01, n11, u), v);
    // Moves [-1, 1] to [0, 1], so -0.4 becomes 0.3; the clamp catches rounding just past the ends.
    return std::clamp(n * 0.5f + 0.5f, 0.0f, 1.0f);
}

}  // namespace engine
