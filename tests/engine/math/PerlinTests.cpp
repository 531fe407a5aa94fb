/*
 * Samples Perlin::Noise over grids and chosen points to pin down its contract: values from 0 to 1,
 * a repeat every 256 units, 0.5 at whole-number coordinates and no jumps between cells. The tests
 * share no state and can run in any order.
 */
#include "engine/math/Perlin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

TEST(MathPerlinTest, StaysInUnitRangeAndUsesMostOfIt) {
    // Each extreme starts at the opposite end of the range, so the first sample sets both.
    float lowest = 1, highest = 0;
    for (float x = -40; x < 40; x += 0.0731f)
        for (float y = -40; y < 40; y += 0.0917f) {
            const float n = Perlin::Noise(x, y);
            ASSERT_GE(n, 0.0f) << x << ", " << y;
            ASSERT_LE(n, 1.0f) << x << ", " << y;
            lowest = std::min(lowest, n);
            highest = std::max(highest, n);
        }
    EXPECT_LT(lowest, 0.2f);
    EXPECT_GT(highest, 0.8f);
}

TEST(MathPerlinTest, DeterministicAndRepeatsEvery256) {
    const float points[][2] = {{0.25f, 0.75f}, {13.3f, 7.9f}, {-3.6f, 100.2f}, {200.5f, -0.125f}};
    for (const auto& p : points) {
        const float n = Perlin::Noise(p[0], p[1]);
        EXPECT_EQ(Perlin::Noise(p[0], p[1]), n);
        // Adding 256 to a float such as 13.3 drops low bits of its fraction, so the repeat is
        // near, not exact.
        EXPECT_NEAR(Perlin::Noise(p[0] + 256, p[1]), n, 1e-4f) << p[0] << ", " << p[1];
        EXPECT_NEAR(Perlin::Noise(p[0], p[1] - 256), n, 1e-4f) << p[0] << ", " << p[1];
    }
    EXPECT_NE(Perlin::Noise(0.25f, 0.75f), Perlin::Noise(0.75f, 0.25f));
}

TEST(MathPerlinTest, HalfOnTheLattice) {
    for (float x : {0.0f, 1.0f, -7.0f, 255.0f, 256.0f})
        for (float y : {0.0f, 3.0f, -1.0f}) EXPECT_FLOAT_EQ(Perlin::Noise(x, y), 0.5f) << x << ", " << y;
}

TEST(MathPerlinTest, ContinuousAcrossCellsAndTheWrap) {
    // Small steps give small changes everywhere, including where cell indices wrap at 0 and 256.
    const float step = 0.001f;
    // These runs cross x = 0, 256 and 13: both wrap points and one ordinary cell border.
    for (float start : {-0.5f, 255.5f, 12.5f})
        for (float y : {0.3f, 17.77f}) {
            float previous = Perlin::Noise(start, y);
            for (float x = start + step; x < start + 1.0f; x += step) {
                const float n = Perlin::Noise(x, y);
                ASSERT_LT(std::abs(n - previous), 0.01f) << x << ", " << y;
                previous = n;
            }
        }
}

}  // namespace
}  // namespace engine
