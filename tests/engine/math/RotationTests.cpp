/*
 * Checks the Rotation functions by turning known vectors, by converting there and back, and by
 * measuring the angle between two results. Angles are in degrees, and Euler angles apply roll
 * about Z, then pitch about X, then yaw about Y. Later tests use Rotation::Euler as their
 * reference, so a failure in the known-rotation table can bring down others with it.
 */
#include "engine/math/Rotation.h"

#include <gtest/gtest.h>

#include "engine/math/MathUtils.h"

namespace engine {
namespace {

const Vector3 kRight(1, 0, 0), kUp(0, 1, 0), kForward(0, 0, 1);

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(glm::length(actual - expected), 0.0f, tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

// Compares by angle, not by component, because q and -q are the same rotation with every sign
// reversed.
void ExpectSameRotation(const Quaternion& a, const Quaternion& b, float degrees = 1e-2f) {
    EXPECT_LT(Rotation::Angle(a, b), degrees);
}

TEST(MathRotationTest, EulerKnownRotations) {
    struct Case {
        Vector3 degrees, input, expected;
    } cases[] = {
        {{0, 90, 0}, kForward, kRight},  // yaw: forward swings to the right
        {{0, 90, 0}, kRight, -kForward},
        {{90, 0, 0}, kForward, -kUp},  // pitch: positive X looks down
        {{0, 0, 90}, kRight, kUp},     // roll
        // Order Z, then X, then Y. Roll takes right onto up, which yaw leaves alone (Y first: -Z).
        {{0, 90, 90}, kRight, kUp},
        // Pitch leaves right alone, then yaw turns it backward (Y first: up).
        {{90, 90, 0}, kRight, -kForward},
        {{90, 90, 0}, kForward, -kUp},
        {{0, 180, 0}, kForward, -kForward},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.degrees.x << ", " << c.degrees.y << ", " << c.degrees.z);
        ExpectNear(Rotation::Euler(c.degrees) * c.input, c.expected);
    }
}

TEST(MathRotationTest, ToEulerRoundTripsAndStaysIn0To360) {
    // Pitch stops at 85 either way: at 90, yaw and roll turn about the same axis and can't be
    // recovered separately.
    for (float x = -85; x <= 85; x += 17)
        for (float y = -180; y <= 180; y += 36)
            for (float z = -170; z <= 180; z += 34) {
                const Vector3 angles = Rotation::ToEuler(Rotation::Euler(x, y, z));
                SCOPED_TRACE(testing::Message() << x << ", " << y << ", " << z);
                for (int i = 0; i < 3; ++i) {
                    ASSERT_GE(angles[i], 0.0f);
                    ASSERT_LT(angles[i], 360.0f);
                }
                // The result lies in 0 to 360 while the inputs go negative, so -85 comes back as
                // 275 and only the difference modulo 360 counts.
                ASSERT_NEAR(Mathf::DeltaAngle(angles.x, x), 0, 1e-3f);
                ASSERT_NEAR(Mathf::DeltaAngle(angles.y, y), 0, 1e-3f);
                ASSERT_NEAR(Mathf::DeltaAngle(angles.z, z), 0, 1e-3f);
            }
}

TEST(MathRotationTest, ToEulerAtGimbalLockPutsTheTurnInY) {
    // With pitch at 90, roll acts as yaw the other way, so (90, 30, 20) equals (90, 10, 0); at -90
    // the two add up, so (-90, 30, 20) equals (-90, 50, 0). That is why y is not compared with the
    // input, only x and the rotation as a whole.
    for (const Vector3 degrees : {Vector3(90, 30, 20), Vector3(-90, 30, 20), Vector3(90, -100, 45)}) {
        const Quaternion q = Rotation::Euler(degrees);
        const Vector3 angles = Rotation::ToEuler(q);
        EXPECT_NEAR(Mathf::DeltaAngle(angles.x, degrees.x), 0, 1e-2f);
        EXPECT_EQ(angles.z, 0.0f);
        ExpectSameRotation(Rotation::Euler(angles), q, 0.05f);
    }
}

TEST(MathRotationTest, AngleAxisAgreesWithEulerAndIgnoresAxisLength) {
    ExpectSameRotation(Rotation::AngleAxis(90, kUp * 3.0f), Rotation::Euler(0, 90, 0));
    ExpectSameRotation(Rotation::AngleAxis(-30, kRight), Rotation::Euler(-30, 0, 0));
    // A zero axis has no direction to normalize, so the result must be exactly the identity
    // instead of NaN.
    EXPECT_EQ(Rotation::AngleAxis(45, Vector3(0)), Rotation::Identity());
}

TEST(MathRotationTest, FromToRotationTakesTheShortestWay) {
    // Opposite vectors leave the axis open, since any perpendicular one gives a half turn, so the
    // loop checks where the vector lands and not which quaternion took it there. The last pair is
    // nearly parallel, where a cross product almost vanishes.
    struct Case {
        Vector3 from, to;
    } cases[] = {
        {kForward, kRight},         {kRight * 4.0f, kUp * 0.5f},
        {{1, 2, 3}, {-2, 0.5f, 1}}, {kForward, -kForward},
        {kRight, -kRight},          {{1, 1, 0}, {-1, -1, 0}},
        {kUp, kUp * 2.0f},          {{0.3f, -0.2f, 0.9f}, {0.3f, -0.2f, 0.90001f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.x << "," << c.from.y << "," << c.from.z << " -> " << c.to.x
                                        << "," << c.to.y << "," << c.to.z);
        const Quaternion q = Rotation::FromToRotation(c.from, c.to);
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
        ExpectNear(q * glm::normalize(c.from), glm::normalize(c.to), 1e-4f);
        // Landing on the target is not enough: extra spin about it would pass that check, but
        // makes the turn larger than the angle between the vectors.
        EXPECT_NEAR(Rotation::Angle(Rotation::Identity(), q), Mathf::Angle(c.from, c.to), 0.05f);
    }
    EXPECT_EQ(Rotation::FromToRotation(Vector3(0), kUp), Rotation::Identity());
}

TEST(MathRotationTest, LookRotationPointsForwardAndKeepsUpUpright) {
    const Vector3 forwards[] = {kForward,          kRight, -kForward, {1, 1, 1}, {-0.3f, -0.8f, 0.2f},
                                {0, 0.999f, 0.04f}};
    for (const Vector3& forward : forwards) {
        SCOPED_TRACE(testing::Message() << forward.x << ", " << forward.y << ", " << forward.z);
        const Quaternion q = Rotation::LookRotation(forward * 2.0f, kUp);
        ExpectNear(q * kForward, glm::normalize(forward));
        const Vector3 up = q * kUp;
        EXPECT_NEAR(glm::dot(up, glm::normalize(forward)), 0, 1e-5f);
        EXPECT_GT(glm::dot(up, kUp), 0.0f);
        EXPECT_NEAR(glm::dot(q * kRight, kUp), 0, 1e-5f);  // no roll
    }
    ExpectSameRotation(Rotation::LookRotation(kRight), Rotation::Euler(0, 90, 0));
    ExpectSameRotation(Rotation::LookRotation(kForward, -kUp), Rotation::Euler(0, 0, 180));
    ExpectNear(Rotation::LookRotation(kUp, kUp) * kForward, kUp);  // forward along up still faces it
    EXPECT_EQ(Rotation::LookRotation(Vector3(0)), Rotation::Identity());
}

TEST(MathRotationTest, SlerpClampsAndTakesTheShortPath) {
    const Quaternion a = Rotation::Identity(), b = Rotation::Euler(0, 90, 0);
    ExpectSameRotation(Rotation::Slerp(a, b, 0.5f), Rotation::Euler(0, 45, 0));
    // Blending toward -b without flipping its sign would go the long way and reach yaw -135
    // halfway.
    ExpectSameRotation(Rotation::Slerp(a, -b, 0.5f), Rotation::Euler(0, 45, 0));  // -b is the same turn
    ExpectSameRotation(Rotation::Slerp(a, b, 3.0f), b);
    ExpectSameRotation(Rotation::SlerpUnclamped(a, b, 2.0f), Rotation::Euler(0, 180, 0));
}

TEST(MathRotationTest, RotateTowardsStepsByAtMostTheLimit) {
    const Quaternion from = Rotation::Euler(0, 10, 0), to = Rotation::Euler(0, 100, 0);
    // The two are 90 degrees apart: a limit of 30 goes from 10 to 40, while a limit of 90 or more
    // returns the target itself, with no rounding.
    ExpectSameRotation(Rotation::RotateTowards(from, to, 30), Rotation::Euler(0, 40, 0));
    EXPECT_EQ(Rotation::RotateTowards(from, to, 90), to);
    EXPECT_EQ(Rotation::RotateTowards(from, to, 500), to);
}

TEST(MathRotationTest, AngleBetweenRotations) {
    EXPECT_NEAR(Rotation::Angle(Rotation::Identity(), Rotation::Euler(0, 90, 0)), 90, 1e-3f);
    EXPECT_NEAR(Rotation::Angle(Rotation::Euler(0, 170, 0), Rotation::Euler(0, -170, 0)), 20, 1e-2f);
    const Quaternion q = Rotation::Euler(20, 30, 40);
    EXPECT_EQ(Rotation::Angle(q, -q), 0);
    ExpectSameRotation(q * Rotation::Inverse(q), Rotation::Identity());
}

}  // namespace
}  // namespace engine
