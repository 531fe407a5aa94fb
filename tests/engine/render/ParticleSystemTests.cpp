/*
 * Plays particle systems without a screen and checks how many particles live, where they move and
 * when a system stops costing work. Most tests add a system to the fixture's scene, change its
 * settings, and step the scene by 0.1 s at a time, so expected counts follow from rate, cycle and
 * lifetime. The tests of motion call Emit and Simulate themselves to control the step exactly. The
 * last test compares two runs from one seed, with frame preparation on and off, to show that a
 * headless run plays alike.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "support/SceneHarness.h"

namespace {

using engine::ParticleSystem;

// Headless: the render system steps live particle systems after LateUpdate at the harness's step.
class ParticleTest : public ::testing::Test {
protected:
    // The fixed seed makes the random lifetimes and directions the same on each run.
    ParticleTest() : h(0.1f) { engine::Random::Seed(7); }

    ParticleSystem& Add(const char* name = "effect", engine::Transform* parent = nullptr) {
        auto& object = h.scene().CreateObject(name, parent);
        auto& system = object.AddComponent<ParticleSystem>();
        // An equal minimum and maximum take chance out of the lifetime unless a test sets its own
        // range.
        system.settings.startLifetime = {1.0f, 1.0f};
        return system;
    }
    // Counts the systems the renderer still has to step, which is how tests see that an idle or
    // inactive one has dropped out.
    size_t Live() { return h.scene().System<engine::RenderSystem>().stats().liveParticleSystems; }

    testing_support::SceneHarness h;
};

TEST_F(ParticleTest, ABurstLivesItsLifetimeThenTheSystemGoesIdle) {
    auto& burst = Add();
    burst.settings.bursts = {{0.0f, 25}};
    // The spread of lifetimes makes the particles die at different times, so at 0.6 s some are
    // gone and some are left.
    burst.settings.startLifetime = {0.5f, 0.95f};
    burst.Play();
    h.Step();
    EXPECT_EQ(burst.particleCount(), 25);
    EXPECT_TRUE(burst.isEmitting()) << "still inside its one-second cycle";
    h.Step(6);  // aged 0.6 s
    EXPECT_GT(burst.particleCount(), 0);
    EXPECT_LT(burst.particleCount(), 25);
    h.Step(4);  // aged 1 s: past the longest lifetime and the cycle
    EXPECT_EQ(burst.particleCount(), 0);
    EXPECT_FALSE(burst.isPlaying());
    EXPECT_EQ(Live(), 0u) << "an idle system costs nothing per frame";
}

TEST_F(ParticleTest, RateEmitsPerSecondAndLoopingRepeatsBursts) {
    struct Case {
        const char* name;
        float rate;
        bool looping;
        int burst;
        int expected;  // after 2.5 s of a 1 s cycle with lifetime 10 s
    };
    // At 20 a second, one cycle of 1 s gives 20 and looping for 2.5 s gives 50. A looping burst of
    // 5 fires at 0, 1 and 2 s, which makes 15.
    const Case cases[] = {
        {"rate, one cycle", 20, false, 0, 20},
        {"rate, looping", 20, true, 0, 50},
        {"burst, looping", 0, true, 5, 15},
        {"burst, one cycle", 0, false, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& system = Add(c.name);
        // The lifetime outlasts the 2.5 s run, so nothing dies and the live count equals the
        // number emitted.
        system.settings.startLifetime = {10, 10};
        system.settings.rateOverTime = c.rate;
        system.settings.looping = c.looping;
        if (c.burst) system.settings.bursts = {{0.0f, c.burst}};
        system.Play();
        h.Step(25);
        // One particle either way allows for rounding in the summed 0.1 s steps.
        EXPECT_NEAR(system.particleCount(), c.expected, 1);
        // The first argument includes the children and the second clears the living particles.
        system.Stop(true, true);
    }
}

// A system has room for the most particles its rate and bursts keep alive from when it is made, and one
// emitted by hand takes room for its cap at its first emission: playing on never moves its list.
TEST_F(ParticleTest, PlayingOnNeverGrowsTheListOfParticles) {
    struct Case {
        const char* name;
        float rate;
        bool looping;
        float duration;
        int burst;
        bool playEachStep;  // played again while the last play's particles live
        int byHand;         // emitted each step, up to a cap of 60
    };
    const Case cases[] = {
        {"rate, looping", 30, true, 1.0f, 0, false, 0},
        {"bursts, looping", 0, true, 0.5f, 7, false, 0},
        {"rate and a burst, one cycle", 40, false, 2.0f, 10, false, 0},
        {"a short burst played again and again", 0, false, 0.1f, 6, true, 0},
        {"by hand", 0, false, 1.0f, 0, false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& object = h.scene().CreateObject(c.name);
        object.SetActive(false);  // set up before it wakes, as a template builds it
        auto& system = object.AddComponent<ParticleSystem>();
        system.settings.startLifetime = {0.5f, 1.7f};
        system.settings.rateOverTime = c.rate;
        system.settings.looping = c.looping;
        system.settings.duration = c.duration;
        system.settings.maxParticles = 60;
        if (c.burst) system.settings.bursts = {{0.0f, c.burst}};
        object.SetActive(true);
        if (!c.byHand) system.Play();
        // The address of the list's storage after the first step; a vector that grows past its
        // capacity moves its storage, so a changed address gives the growth away.
        const engine::Particle* room = nullptr;
        int most = 0;
        for (int step = 0; step < 40; ++step) {
            if (c.playEachStep) system.Play();
            // In the cases not fed by hand this emits 0 particles.
            system.Emit(c.byHand);
            h.Step();
            if (!room) room = system.particles().data();
            EXPECT_EQ(system.particles().data(), room) << "at step " << step;
            most = std::max(most, system.particleCount());
        }
        // Guards the test itself: an address that holds proves little if few particles ever lived.
        // By hand the bar is 2 * 4 + 3 = 11 alive at once.
        EXPECT_GT(most, 2 * (c.burst + c.byHand) + 3) << "many alive at once";
        system.Stop(true, true);
    }
}

TEST_F(ParticleTest, WorldSpaceParticlesFallAsBodiesDoAndStayWhenTheSystemMoves) {
    auto& system = Add();
    system.settings.simulationSpace = ParticleSystem::Space::World;
    // With no speed and no radius the particle starts exactly at the system's position, and
    // gravity alone moves it.
    system.settings.startSpeed = {0, 0};
    system.settings.radius = 0;
    system.settings.gravityModifier = 1;
    system.transform().SetPosition({3, 10, 0});
    system.Emit(1);
    // The system moves away after the emission; a particle in world space must keep its x of 3.
    system.transform().SetPosition({-50, 0, 0});
    for (int i = 0; i < 5; ++i) system.Simulate(0.01f);
    // Semi-implicit steps: y = y0 − g·dt²·n(n+1)/2.
    const auto& p = system.particles().at(0);
    EXPECT_NEAR(p.position.x, 3.0f, 1e-5f);
    // With n = 5 the sum 5 * 6 / 2 is 15, so the fall is 9.81 * 0.0001 * 15, about 0.0147.
    EXPECT_NEAR(p.position.y, 10.0f - 9.81f * 0.0001f * 15.0f, 1e-5f);
    EXPECT_NEAR(p.velocity.y, -9.81f * 0.05f, 1e-5f);
}

TEST_F(ParticleTest, ASwirlTurnsParticlesAboutTheSystemsUpAxisAtTheirDistance) {
    auto& dizzy = Add();
    dizzy.settings.startSpeed = {0, 0};
    dizzy.settings.coneAngle = 0;
    dizzy.settings.radius = 1;
    dizzy.settings.orbitalSpeed = 360;
    dizzy.Emit(1);
    const engine::Vector3 start = dizzy.particles().at(0).position;
    // 25 steps of 0.01 s at 360 degrees a second turn the particle by 90 degrees.
    for (int i = 0; i < 25; ++i) dizzy.Simulate(0.01f);  // a quarter turn
    const engine::Vector3 end = dizzy.particles().at(0).position;
    EXPECT_NEAR(glm::length(end), glm::length(start), 1e-4f);
    // A dot product of 0 means the two positions are at right angles; with the equal lengths above
    // and the unchanged height below, that is a quarter circle about the up axis.
    EXPECT_NEAR(glm::dot(end, start), 0.0f, 1e-3f);
    EXPECT_NEAR(end.y, 0.0f, 1e-6f);
}

TEST_F(ParticleTest, PlayAndStopReachChildrenAndStopLetsParticlesFinish) {
    auto& parent = Add("parent");
    auto& child = Add("child", &parent.transform());
    for (ParticleSystem* s : {&parent, &child}) {
        s->settings.rateOverTime = 10;
        s->settings.looping = true;
    }
    // Only the parent is told to play; the child must start with it.
    parent.Play();
    h.Step(5);
    EXPECT_TRUE(child.isEmitting());
    const int alive = child.particleCount();
    EXPECT_GT(alive, 0);

    parent.Stop();
    h.Step();
    EXPECT_FALSE(child.isEmitting());
    EXPECT_TRUE(child.isPlaying()) << "its particles still live";
    // With emission stopped the count can only stay or fall as particles reach their end.
    EXPECT_LE(child.particleCount(), alive);

    // Passing false keeps the call from reaching the children, so the child stays stopped.
    parent.Play(false);
    EXPECT_TRUE(parent.isEmitting());
    EXPECT_FALSE(child.isEmitting());
    parent.Stop(true, true);
    EXPECT_EQ(parent.particleCount(), 0);
}

TEST_F(ParticleTest, UnscaledSystemsKeepMovingWhileTimeIsFrozen) {
    auto& scaled = Add("scaled");
    auto& unscaled = Add("unscaled");
    unscaled.settings.useUnscaledTime = true;
    for (ParticleSystem* s : {&scaled, &unscaled}) {
        s->settings.rateOverTime = 10;
        s->Play();
    }
    h.scene().time().SetTimeScale(0.0f);
    h.Step(5);
    EXPECT_EQ(scaled.particleCount(), 0);
    // Five steps of 0.1 s at 10 a second give 5 particles on unscaled time, while the scaled
    // system sees no time pass.
    EXPECT_EQ(unscaled.particleCount(), 5);
}

TEST_F(ParticleTest, InactiveOrDisabledSystemsDoNotPlayAndDisablingClears) {
    auto& system = Add();
    system.settings.rateOverTime = 10;
    system.SetEnabled(false);
    // Playing a disabled system does nothing, so it has to be enabled and then played again.
    system.Play();
    EXPECT_FALSE(system.isPlaying());

    system.SetEnabled(true);
    system.Play();
    h.Step(3);
    EXPECT_GT(system.particleCount(), 0);
    system.gameObject().SetActive(false);
    // No step lies between switching the object off and this check: the particles are cleared at
    // once.
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_FALSE(system.isPlaying());
    EXPECT_EQ(Live(), 0u);
}

TEST_F(ParticleTest, PlayOnAwakeStartsOnceTheTemplateIsBuilt) {
    auto* system = h.scene()
                       .Instantiate([](engine::Scene& scene) -> engine::GameObject& {
                           auto& object = scene.CreateObject("puff");
                           auto& s = object.AddComponent<ParticleSystem>().settings;
                           // The settings are written after the component is added, so playOnAwake
                           // can work only if it is read once the whole template is built.
                           s.playOnAwake = true;
                           s.bursts = {{0.0f, 3}};
                           return object;
                       })
                       .GetComponent<ParticleSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_TRUE(system->isEmitting());
    // The system is already emitting when Instantiate returns, but its burst at time 0 comes out
    // with the first step.
    h.Step();
    EXPECT_EQ(system->particleCount(), 3);
}

}  // namespace

// A headless run prepares no frame; its particles still live and draw on the shared generator as a shown
// frame's do.
TEST(ParticlesUnprepared, AFrameNobodyDrawsIsNotPreparedButItsParticlesPlayAlike) {
    std::vector<float> nextDraw;
    std::vector<int> particles;
    std::vector<size_t> drawsPrepared;
    for (const bool preparing : {true, false}) {
        // Both passes start from the same seed, so any difference between them comes from the
        // preparation setting.
        engine::Random::Seed(11);
        testing_support::SceneHarness h(0.1f);
        // Nothing is drawn without a main camera, and then the prepared run would be as empty as
        // the other.
        auto& camera = h.scene().CreateObject("Main Camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<engine::Camera>();
        auto& renderer = h.scene().System<engine::RenderSystem>();
        renderer.SetPreparing(preparing);
        auto& system = h.scene().CreateObject("effect").AddComponent<ParticleSystem>();
        system.settings.rateOverTime = 30;
        // Random lifetimes make the live count depend on the numbers drawn, not just on the rate.
        system.settings.startLifetime = {0.2f, 0.6f};
        system.Play();
        h.Step(8);
        particles.push_back(system.particleCount());
        drawsPrepared.push_back(renderer.lastFrame().transparent.size());
        // The next value shows how far the generator has advanced: one draw more or fewer in
        // either pass would almost surely change it.
        nextDraw.push_back(engine::Random::Value());
    }
    EXPECT_GT(drawsPrepared[0], 0u) << "a shown frame draws the particles";
    EXPECT_EQ(drawsPrepared[1], 0u) << "nothing prepared";
    EXPECT_GT(particles[0], 0);
    EXPECT_EQ(particles[1], particles[0]);
    EXPECT_EQ(nextDraw[1], nextDraw[0]) << "the same draws taken from the generator";
}
