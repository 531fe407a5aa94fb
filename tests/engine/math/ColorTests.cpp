/*
 * Checks Color arithmetic, blending and conversion to and from Vector4. Alpha is handled like the
 * other channels, and results may leave the range 0..1, since Lerp limits the blend factor and not
 * the colours.
 */
#include <gtest/gtest.h>

#include "engine/math/MathTypes.h"

namespace engine {
namespace {

TEST(MathColorTest, LerpClampsUnclampedDoesNot) {
    const Color from(0, 0.5f, 1, 0), to(1, 0.5f, 0, 1);
    EXPECT_EQ(Color::Lerp(from, to, 0.25f), Color(0.25f, 0.5f, 0.75f, 0.25f));
    EXPECT_EQ(Color::Lerp(from, to, 4), to);
    EXPECT_EQ(Color::Lerp(from, to, -1), from);
    // Red is 0 + 2 * (1 - 0) = 2 and blue is 1 + 2 * (0 - 1) = -1.
    EXPECT_EQ(Color::LerpUnclamped(from, to, 2), Color(2, 0.5f, -1, 2));
}

TEST(MathColorTest, ArithmeticIsPerChannelAndAlphaCounts) {
    EXPECT_EQ(Color::Red() + Color::Green(), Color(1, 1, 0, 2));  // no clamping
    EXPECT_EQ(Color::White() * Color(0.5f, 0.25f, 1, 0.5f), Color(0.5f, 0.25f, 1, 0.5f));
    EXPECT_EQ(0.5f * Color::White(), Color(0.5f, 0.5f, 0.5f, 0.5f));
    // Both colours are opaque, so alpha comes out as 1 - 1 = 0.
    EXPECT_EQ(Color::White() - Color::Gray(), Color(0.5f, 0.5f, 0.5f, 0));
    EXPECT_NE(Color::Black(), Color::Clear());  // they differ only in alpha
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
}

TEST(MathColorTest, ConvertsToAndFromVector4) {
    const Vector4 v(0.1f, 0.2f, 0.3f, 0.4f);
    EXPECT_EQ(Color(v).ToVector4(), v);
    EXPECT_EQ(static_cast<Vector4>(Color::Blue()), Vector4(0, 0, 1, 1));
}

}  // namespace
}  // namespace engine
