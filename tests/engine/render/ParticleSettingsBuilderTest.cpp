/*
 * Chains the builder's steps into particle settings and compares the result field by field. One
 * long chain gives its steps distinct values, so a step that wrote to the wrong field would show,
 * and fields no step names are checked for their defaults. A second short chain covers the single
 * burst and local space.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSettingsBuilder.h"

namespace {

using engine::ParticleSettingsBuilder;
using engine::ParticleSystem;

// Every step lands on its own field, each with a value no other step uses; what no step names
// keeps the default.
TEST(ParticleSettingsBuilderTest, EachStepSetsItsOwnFieldAndNothingElse) {
    const ParticleSystem::Settings s =
        ParticleSettingsBuilder()
            .InWorld()
            .PlayOnAwake()
            .OnRealTime()
            .MaxParticles(7)
            .Bursts(1.5f, {{0.0f, 3}, {0.25f, 4}})
            .Emitter(ParticleSystem::Shape::Sphere, 0.3f)
            .ConeAngle(33.0f)
            .Lifetime(0.4f, 0.5f)
            .Speed(1.1f, 1.2f)
            .Size(0.06f, 0.07f)
            .Spin({10.0f, 20.0f}, {-30.0f, 40.0f})
            .Colors(engine::Color{1, 0, 0, 1}, engine::Color{0, 0, 1, 1})
            .Gravity(0.8f)
            .Drag(2.5f)
            .Orbit(90.0f)
            .SizeOverLifetime(engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f))
            .Build();
    EXPECT_EQ(s.simulationSpace, ParticleSystem::Space::World);
    EXPECT_TRUE(s.playOnAwake);
    EXPECT_TRUE(s.useUnscaledTime);
    // No step asks for looping or a steady rate, so this and rateOverTime below must keep their
    // defaults.
    EXPECT_FALSE(s.looping);
    EXPECT_EQ(s.maxParticles, 7);
    // The first argument of Bursts is the length of the cycle, not the time of a burst.
    EXPECT_EQ(s.duration, 1.5f);
    ASSERT_EQ(s.bursts.size(), 2u);
    // The second burst is the one checked, since its time is not 0 and so cannot pass for a
    // default.
    EXPECT_EQ(s.bursts[1].time, 0.25f);
    EXPECT_EQ(s.bursts[1].count, 4);
    EXPECT_EQ(s.shape, ParticleSystem::Shape::Sphere);
    EXPECT_EQ(s.radius, 0.3f);
    EXPECT_EQ(s.coneAngle, 33.0f);
    EXPECT_EQ(s.startLifetime.min, 0.4f);
    EXPECT_EQ(s.startLifetime.max, 0.5f);
    EXPECT_EQ(s.startSpeed.min, 1.1f);
    EXPECT_EQ(s.startSpeed.max, 1.2f);
    EXPECT_EQ(s.startSize.min, 0.06f);
    EXPECT_EQ(s.startSize.max, 0.07f);
    // Spin takes the starting angle range first and the turning speed range second; checking one
    // end of each tells them apart.
    EXPECT_EQ(s.startRotation.max, 20.0f);
    EXPECT_EQ(s.angularVelocity.min, -30.0f);
    EXPECT_EQ(s.startColor, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(s.startColorAlternative, (engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(s.gravityModifier, 0.8f);
    EXPECT_EQ(s.drag, 2.5f);
    EXPECT_EQ(s.orbitalSpeed, 90.0f);
    // The curve falls in a straight line from 1 at time 0 to 0 at time 1, so halfway it gives 0.5.
    EXPECT_EQ(s.sizeOverLifetime.Evaluate(0.5f), 0.5f);
    EXPECT_EQ(s.rateOverTime, 0.0f);

    // Burst is the short form for one burst at time 0, here of 24 particles.
    const ParticleSystem::Settings burst = ParticleSettingsBuilder().Burst(0.6f, 24).InLocal().Build();
    ASSERT_EQ(burst.bursts.size(), 1u);
    EXPECT_EQ(burst.bursts[0].time, 0.0f);
    EXPECT_EQ(burst.bursts[0].count, 24);
    EXPECT_EQ(burst.simulationSpace, ParticleSystem::Space::Local);
}

}  // namespace
