/*
 * Checks quaternion smoothing and integration, four-corner interpolation and a ray-against-sphere
 * test through their numeric results. A recurring theme is that q and -q are the same orientation,
 * so several tests feed in a negated quaternion and look at the sign of the result as well as its
 * angle. The smoothing tests feed the result and the velocity back into the next call, as a frame
 * loop would, and judge where the sequence settles. Zero time steps and zero quaternions are
 * covered too, since both invite a division by zero. The last test runs the ray check as a
 * component on a scene object.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/math/MathUtils.h"
#include "engine/math/Rotation.h"
#include "support/SceneHarness.h"
#include "toolkit/utils/QuadraticLerp.h"
#include "toolkit/utils/QuaternionUtil.h"
#include "toolkit/utils/RaySphereIntersection.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
namespace Rotation = engine::Rotation;

bool Finite(const Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// The angle is in degrees: the tests compare it with kRad2Deg and with small degree tolerances.
float AngleBetween(const Quaternion& a, const Quaternion& b) {
    return Rotation::Angle(a, b);
}

TEST(QuaternionUtilTest, ShortestRotationTurnsTheShortWayAndSignsDoNotCount) {
    const Quaternion to = Rotation::Euler(10, 70, -20);
    EXPECT_LT(AngleBetween(QuaternionUtil::ShortestRotation(to, to), Rotation::Identity()), 1e-3f);
    const Quaternion negated = QuaternionUtil::Multiply(to, -1.0f);
    // The two inputs differ in sign alone. A plain product would give w near -1, a full 360° turn,
    // which an angle comparison could miss, so w itself is checked.
    const Quaternion same = QuaternionUtil::ShortestRotation(to, negated);
    EXPECT_GT(same.w, 0.9999f) << "the identity itself, not a full turn";

    // A 200° turn is taken as 160° the other way.
    const Quaternion from = Rotation::Identity();
    // cos(100°) is about -0.17, so the direct rotation has a negative w. Flipping the sign gives w
    // of about 0.17, and 2·acos(0.17) is 160°.
    const Quaternion far = Rotation::AngleAxis(200.0f, {0, 0, 1});
    const Quaternion step = QuaternionUtil::ShortestRotation(far, from);
    EXPECT_GE(step.w, 0.0f);
    EXPECT_NEAR(2.0f * std::acos(step.w) * engine::Mathf::kRad2Deg, 160.0f, 1e-2f);
    // The destination is the first argument and the start the second; the step is applied from the
    // left, so step * from lands on far.
    EXPECT_LT(AngleBetween(step * from, far), 1e-2f) << "and it still arrives";
}

TEST(QuaternionUtilTest, DerivativeAndAngularVelocityRoundTripAndIntegrate) {
    const Quaternion current = Rotation::Euler(30, -45, 10);
    const Vector3 spin(0.5f, -1.0f, 2.0f);
    // Both conversions must use the same current rotation, because the derivative of a quaternion
    // depends on it as well as on the spin.
    const Vector3 back = QuaternionUtil::DerivToAngVel(current, QuaternionUtil::AngVelToDeriv(current, spin));
    EXPECT_NEAR(glm::distance(back, spin), 0.0f, 1e-5f);

    // The input has length 3 and there is no spin, so a unit result can come from normalisation
    // alone, while the orientation must stay as it was.
    const Quaternion still =
        QuaternionUtil::IntegrateRotation(QuaternionUtil::Multiply(current, 3.0f), {}, 0.1f);
    EXPECT_NEAR(glm::dot(still, still), 1.0f, 1e-6f) << "normalised";
    EXPECT_LT(AngleBetween(still, current), 1e-3f);

    // Small steps about z at 1 rad/s for a second turn it by about a radian.
    Quaternion turning = Rotation::Identity();
    // 1000 steps of 0.001 s at 1 rad/s add up to one radian, about 57.3°. The 0.1° tolerance
    // leaves room for the error of the finite steps.
    for (int i = 0; i < 1000; ++i) turning = QuaternionUtil::IntegrateRotation(turning, {0, 0, 1}, 0.001f);
    EXPECT_NEAR(AngleBetween(turning, Rotation::Identity()), engine::Mathf::kRad2Deg, 0.1f);
}

TEST(QuaternionUtilTest, SmoothDampReachesTheTargetsOrientationEvenFromTheOtherHemisphere) {
    const Quaternion start = Rotation::Euler(0, 20, 0);
    const Quaternion target = Rotation::Euler(0, 100, 0);
    const Quaternion farSigned = QuaternionUtil::Multiply(target, -1.0f);
    // Guards the setup: without a negative dot product the loop below would not exercise the
    // opposite-hemisphere case.
    ASSERT_LT(glm::dot(start, farSigned), 0.0f);
    Quaternion rot = start, deriv(0, 0, 0, 0);
    for (int i = 0; i < 300; ++i) {
        const Quaternion next = QuaternionUtil::SmoothDamp(rot, farSigned, deriv, 0.2f, 1.0f / 60);
        // The derivative must equal the change really made in this step, divided by 1/60 s. It is
        // carried into the next call, so a mismatch here would build up over the run.
        for (int k = 0; k < 4; ++k)
            ASSERT_NEAR(deriv[k], (next[k] - rot[k]) * 60.0f, 1e-3f) << "the actual rate";
        rot = next;
    }
    // 300 steps of 1/60 s are 5 s, 25 times the smoothing time, so the motion has settled by now.
    EXPECT_LT(AngleBetween(rot, target), 0.05f);
    // farSigned is -target, and its negation, the sign nearer the start, is target again; hence
    // the positive dot product.
    EXPECT_GT(glm::dot(rot, target), 0.0f) << "approached -target, the sign nearest the start";
}

TEST(QuaternionUtilTest, NothingComesOutNaN) {
    Quaternion deriv(0.3f, 0.1f, 0.0f, 0.2f);
    const Quaternion rot = Rotation::Euler(10, 20, 30);
    // With a step of 0 a rate worked out as change over time would be 0/0. The rotation and the
    // incoming derivative must both come back untouched.
    const Quaternion same = QuaternionUtil::SmoothDamp(rot, Rotation::Identity(), deriv, 0.2f, 0.0f);
    EXPECT_EQ(same, rot) << "a zero step changes nothing";
    EXPECT_TRUE(Finite(deriv));
    EXPECT_EQ(deriv, Quaternion(0.3f, 0.1f, 0.0f, 0.2f));

    // A zero quaternion has no direction to normalise, so the identity stands in for it.
    EXPECT_EQ(QuaternionUtil::Normalized(Quaternion(0, 0, 0, 0)), Rotation::Identity());
    EXPECT_TRUE(Finite(QuaternionUtil::IntegrateRotation(Quaternion(0, 0, 0, 0), {1, 2, 3}, 0.0f)));

    Vector3 velocity(0.0f);
    EXPECT_TRUE(
        Finite(QuaternionUtil::SmoothDampQuaternion(rot, Rotation::Identity(), velocity, 0.2f, 0.0f)));
}

TEST(QuaternionUtilTest, EulerSmoothingWrapsAroundAndMultiplyDoesNotNormalise) {
    Vector3 velocity(0.0f);
    Vector3 angles(350, 0, 0);
    for (int i = 0; i < 300; ++i)
        angles = QuaternionUtil::SmoothDampEuler(angles, {10, 0, 0}, velocity, 0.2f, 1.0f / 60);
    // From 350 the short way to 10 is +20, so the angle settles at 370: the result is not wrapped
    // back into 0..360.
    EXPECT_NEAR(angles.x, 370.0f, 1e-2f) << "through 0, not back through 180";

    const Quaternion q = Rotation::Euler(0, 30, 0);
    const Quaternion doubled = QuaternionUtil::Multiply(q, 2.0f);
    // Scaling a unit quaternion by 2 gives a squared length of 4; a normalising Multiply would
    // give 1.
    EXPECT_NEAR(glm::dot(doubled, doubled), 4.0f, 1e-5f);

    Quaternion turned = Rotation::Euler(0, 80, 0);
    // The velocity left over from the Euler run is cleared, so that this run starts at rest.
    velocity = Vector3(0.0f);
    for (int i = 0; i < 300; ++i)
        turned = QuaternionUtil::SmoothDampQuaternion(turned, q, velocity, 0.2f, 1.0f / 60);
    EXPECT_LT(AngleBetween(turned, q), 0.05f);
}

TEST(QuadraticLerpTest, CornersAndClampedFractions) {
    // The corners run around the quad: the first fraction goes from a to b, the second from a to
    // d, and c is where both are 1. Raising d to z = 1 takes the quad out of a plane.
    const Vector3 a(0, 0, 0), b(4, 0, 0), c(4, 2, 0), d(0, 2, 1);
    EXPECT_EQ(QuadraticLerp::Lerp(a, b, c, d, 0, 0), a);
    EXPECT_EQ(QuadraticLerp::Lerp(a, b, c, d, 1, 1), c);
    EXPECT_EQ(QuadraticLerp::Lerp(a, b, c, d, 1, 0), b);
    EXPECT_EQ(QuadraticLerp::Lerp(a, b, c, d, 0, 1), d);
    // The fractions clamp to 0 and 1, which is corner d.
    EXPECT_EQ(QuadraticLerp::Lerp(a, b, c, d, -3, 7), d);
    // The middle is the mean of the four corners: x = 8/4, y = 4/4, z = 1/4.
    EXPECT_EQ(QuadraticLerp::Lerp(a, b, c, d, 0.5f, 0.5f), Vector3(2, 1, 0.25f));
}

// t1 is the far crossing and t2 the near one, so t1 is not below t2 in these cases.
struct RayCase {
    const char* name;
    Vector3 origin, direction;
    bool crosses;
    float t1, t2;
};
// GoogleTest finds this overload by argument lookup and prints the case name in failures instead
// of the raw bytes of the struct.
void PrintTo(const RayCase& c, std::ostream* os) {
    *os << c.name;
}

class RaySphereIntersectionTest : public testing::TestWithParam<RayCase> {};

TEST_P(RaySphereIntersectionTest, WritesDefinedDistances) {
    const RayCase& c = GetParam();
    // No case expects -99, so an output left unwritten fails the test, on a miss as well.
    float t1 = -99, t2 = -99;
    const bool crosses = RaySphereIntersection::DetectIntersection(engine::Ray(c.origin, c.direction),
                                                                   {0, 0, 0}, 1.0f, t1, t2);
    EXPECT_EQ(crosses, c.crosses);
    EXPECT_NEAR(t1, c.t1, 1e-5f);
    EXPECT_NEAR(t2, c.t2, 1e-5f);
}

// The cases show that z is ignored: FromInside starts at z = 5, outside a unit sphere in space,
// yet crosses at 1 and -1. A ray along z alone has no length in the xy plane and reports 0 and 0.
INSTANTIATE_TEST_SUITE_P(
    Rays, RaySphereIntersectionTest,
    testing::Values(RayCase{"Through", {-3, 0, 0}, {1, 0, 0}, true, 4, 2},
                    RayCase{"Tangent", {-3, 1, 0}, {1, 0, 0}, true, 3, 3},
                    RayCase{"MissWritesTheClosestApproach", {-3, 2, 0}, {1, 0, 0}, false, 3, 3},
                    RayCase{"NoPlaneDirection", {-3, 0, 0}, {0, 0, 1}, false, 0, 0},
                    RayCase{"FromInside", {0, 0, 5}, {0, 1, 0}, true, 1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RaySphereIntersectionComponentTest, CentreAndOriginAreRelativeToTheObject) {
    testing_support::SceneHarness h;
    engine::GameObject& holder = h.scene().CreateObject("Demo");
    holder.transform().SetPosition({10, 5, 0});
    RaySphereIntersection* demo = nullptr;
    // The fields are set inside the callback, while still relative to the holder; once Instantiate
    // returns they are read as world positions, (10, 5, 0) + (-4, 0, 0) = (6, 5, 0) for the
    // origin.
    h.scene().Instantiate([&](engine::Scene&) -> engine::GameObject& {
        demo = &holder.AddComponent<RaySphereIntersection>();
        demo->_rayOrigin = {-4, 0, 0};
        demo->_rayDirection = {1, 0, 0};
        demo->_radius = 2;
        return holder;
    });
    EXPECT_EQ(demo->_center, Vector3(10, 5, 0));
    EXPECT_EQ(demo->_rayOrigin, Vector3(6, 5, 0));
    float t1 = 0, t2 = 0;
    EXPECT_TRUE(demo->DetectIntersection(t1, t2));
    // The origin is 4 from the centre and the radius is 2, giving 4 + 2 and 4 - 2.
    EXPECT_FLOAT_EQ(t1, 6);
    EXPECT_FLOAT_EQ(t2, 2);
}

}  // namespace
