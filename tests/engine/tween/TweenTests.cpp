/*
 * Checks single tweens from start to end: when they land, how they ease, blend, delay, loop, and
 * how they answer to their handle. A tween reads its start through a getter, writes through a
 * setter once per step, and is killed and freed when it finishes unless auto-kill is off. Most
 * tests use the fixture's 0.02 s frames, so 25 frames are 0.5 s and 50 are 1 s. Tables of cases
 * that need a clean clock and an empty manager build a scene of their own for each case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/math/AnimationCurve.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine::tween_test {
namespace {

// Keeps the default ease, unlike the fixture's helpers. The tween holds v by reference, so v must
// live as long as the tween does.
TweenHandle DriveTo(Scene& scene, float& v, float end) {
    return Tweens::To<float>(
        scene, [&v] { return v; }, [&v](const float& x) { v = x; }, end, 1.0f);
}

TEST_F(TweenTest, LandsExactlyOnItsEndOnTheFrameItsDurationRunsOut) {
    struct Case {
        float duration, step, start, end;
    } cases[] = {
        {1.0f, 0.02f, 0.0f, 10.0f},
        {0.3f, 0.02f, 0.1f, 0.7f},
        {2.5f, 1.0f / 60.0f, -3.0f, 4.2f},
        {0.05f, 0.02f, 1.0f, -1.0f},  // ends inside the third frame
    };
    for (const Case& c : cases) {
        testing_support::SceneHarness h(c.step);
        float v = c.start;
        int completions = 0;
        TweenHandle tween =
            Tweens::To<float>(
                h.scene(), [&] { return v; }, [&](const float& x) { v = x; }, c.end, c.duration)
                .OnComplete([&] { ++completions; });
        // The number of frames needed to cover the duration: 0.05 / 0.02 = 2.5 gives 3. The small
        // amount taken off keeps a quotient that float rounding puts just above a whole number,
        // such as 15 for 0.3 / 0.02, from rounding up to one frame too many.
        const int frames = static_cast<int>(std::ceil(c.duration / c.step - 1e-3f));
        // One frame short of the end, where the tween must still be playing.
        h.Step(frames - 1);
        EXPECT_NE(v, c.end) << c.duration << " s at " << c.step;
        EXPECT_TRUE(tween.IsPlaying());
        h.Step();
        EXPECT_EQ(v, c.end) << c.duration << " s at " << c.step;
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(tween.IsActive()) << "a finished tween is killed";
        EXPECT_EQ(Tweens::Manager(h.scene()).Count(), 0u) << "and freed";
        // More frames must not complete it a second time.
        h.Step(5);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    Tweens::To<float>(
        scene, [this] { return value; }, [this](const float& v) { value = v; }, 1.0f, 1.0f);
    Step(25);
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(value, 0.75f, 1e-5f);
}

TEST_F(TweenTest, CustomEaseFromAFunctionOrACurve) {
    struct Case {
        const char* name;
        // A plain function pointer, which the lambdas convert to because they capture nothing.
        TweenHandle (*ease)(const TweenHandle&);
        // The cube at 0.5 is 0.125, which on the way from 0 to 10 gives 1.25.
        float halfway, end;
    } cases[] = {
        {"function", [](const TweenHandle& t) { return t.SetEase([](float u) { return u * u * u; }); }, 1.25f,
         10.0f},
        {"curve", [](const TweenHandle& t) { return t.SetEase(AnimationCurve::EaseInOut(0, 0, 1, 1)); }, 5.0f,
         10.0f},
        // A curve that comes back to 0 ends the tween where it started.
        {"round trip",
         [](const TweenHandle& t) {
             return t.SetEase(AnimationCurve{{0, 0}, {0.5f, 1}, {1, 0}});
         },
         10.0f, 0.0f},
    };
    for (const Case& c : cases) {
        testing_support::SceneHarness h(kStep);
        float v = 0.0f;
        c.ease(DriveTo(h.scene(), v, 10.0f));
        h.Step(25);
        EXPECT_NEAR(v, c.halfway, 1e-3f) << c.name;
        h.Step(25);
        // The end follows the curve's last value, not the tween's end value, which is why the
        // round trip finishes at 0.
        EXPECT_NEAR(v, c.end, 1e-5f) << c.name;
    }
}

TEST_F(TweenTest, EachKindBlendsOnTheWayAndLandsOnItsEnd) {
    int i = 0;
    glm::quat q(1, 0, 0, 0);
    Color color(0, 0, 0, 1);
    Color faded(1, 0.5f, 0.25f, 1);
    std::string typed;
    int textWrites = 0;
    const glm::quat quarterTurn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    Tweens::To<int>(
        scene, [&] { return i; }, [&](const int& v) { i = v; }, 10, 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To<glm::quat>(
        scene, [&] { return q; }, [&](const glm::quat& v) { q = v; }, quarterTurn, 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To<Color>(
        scene, [&] { return color; }, [&](const Color& v) { color = v; }, Color(1, 0.5f, 0, 0), 1.0f)
        .SetEase(Ease::Linear);
    // Reads and writes a whole Color but blends alpha alone.
    Tweens::ToAlpha(
        scene, [&] { return faded; }, [&](const Color& v) { faded = v; }, 0.0f, 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To<std::string>(
        scene, [&] { return typed; },
        [&](const std::string& v) {
            typed = v;
            ++textWrites;
        },
        std::string("h\xC3\xA9llo"), 1.0f)  // "héllo": five characters, six bytes
        .SetEase(Ease::Linear);

    Step(13);  // 0.26 s
    EXPECT_EQ(i, 3) << "2.6 rounds to 3";
    Step(12);  // 0.5 s
    EXPECT_EQ(i, 5);
    // Halfway through a turn of 90 degrees. The start is no rotation, so the angle of q is the
    // angle turned so far.
    EXPECT_NEAR(glm::degrees(glm::angle(q)), 45.0f, 1e-3f);
    EXPECT_NEAR(color.r, 0.5f, 1e-5f);
    EXPECT_NEAR(color.g, 0.25f, 1e-5f);
    // Both ends have an alpha of 1 or 0, so half time gives 0.5, as it does for faded.
    EXPECT_NEAR(color.a, 0.5f, 1e-5f);
    EXPECT_NEAR(faded.a, 0.5f, 1e-5f);
    EXPECT_EQ(typed, "h\xC3\xA9") << "two whole characters of five, never half of one";
    faded.r = 0.2f;  // the alpha tween leaves the other channels to whoever else sets them

    Step(25);
    EXPECT_EQ(i, 10);
    // Compared exactly: the last write has to be the end itself, not a blend that comes close to
    // it.
    EXPECT_EQ(q, quarterTurn);
    EXPECT_EQ(color, Color(1, 0.5f, 0, 0));
    // The red set by hand at half time survives, so the tween must take the other channels from
    // the current colour and not from the one it started with.
    EXPECT_EQ(faded, Color(0.2f, 0.5f, 0.25f, 0.0f));
    EXPECT_EQ(typed, "h\xC3\xA9llo");
    // 50 frames give 6 writes, so the setter is called when the text shown changes and not on each
    // frame.
    EXPECT_EQ(textWrites, 6) << "the empty start, then once per character";
}

TEST_F(TweenTest, TypingReplacesTheOldTextAsItGoes) {
    std::string text = "xxxxx";
    Tweens::To<std::string>(
        scene, [&] { return text; }, [&](const std::string& v) { text = v; }, std::string("abc"), 0.3f)
        .SetEase(Ease::Linear);
    // 0.22 s of 0.3 s is 2.2 of three characters, so two are typed and the old text shows from the
    // third on.
    Step(11);  // past two thirds
    EXPECT_EQ(text, "abxxx");
    Step(4);
    // The old text was longer, and what is left of it goes at the end.
    EXPECT_EQ(text, "abc");
}

TEST_F(TweenTest, DelayWaitsThenReadsTheStartValue) {
    value = 5.0f;
    TweenHandle tween = ValueTo(10.0f, 1.0f).SetDelay(0.5f);
    Step(10);
    value = 7.0f;  // changed during the delay: the tween starts from here
    // 24 frames are 0.48 s, still inside the delay of 0.5 s.
    Step(14);
    EXPECT_EQ(value, 7.0f);
    // Elapsed leaves the delay out.
    EXPECT_EQ(tween.Elapsed(), 0.0f);
    EXPECT_TRUE(tween.IsPlaying()) << "waiting out a delay counts as playing";
    Step(26);  // 0.5 s into the tween
    // The start is read when the delay ends, so halfway is 7 + 0.5 * (10 - 7) = 8.5. Had it been
    // read when the tween was made, this would be 7.5.
    EXPECT_NEAR(value, 8.5f, 1e-4f);
    EXPECT_NEAR(tween.Elapsed(), 0.5f, 1e-4f);
    Step(25);
    EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenTest, LoopTypes) {
    struct Case {
        LoopType type;
        // The value after 1.3 loops, after 1.5 and at the end of the second.
        float at1_3, at1_5, atEnd;
    } cases[] = {
        {LoopType::Restart, 0.3f, 0.5f, 1.0f},
        {LoopType::Yoyo, 0.7f, 0.5f, 0.0f},  // there and back: on the way back at 1.5 loops
        {LoopType::Incremental, 1.3f, 1.5f, 2.0f},
    };
    for (const Case& c : cases) {
        testing_support::SceneHarness h(kStep);
        float v = 0.0f;
        int steps = 0;
        Tweens::To<float>(
            h.scene(), [&] { return v; }, [&](const float& x) { v = x; }, 1.0f, 1.0f)
            .SetEase(Ease::Linear)
            .SetLoops(2, c.type)
            .OnStepComplete([&] { ++steps; });
        // 65 frames are 1.3 loops. Restart is at 0.3 again, Yoyo has come back from 1 to 0.7, and
        // Incremental started its second loop from 1 and stands at 1.3.
        h.Step(65);
        EXPECT_NEAR(v, c.at1_3, 1e-4f) << "loop type " << static_cast<int>(c.type);
        // OnStepComplete counts finished loops, so it has run once here and twice at the end.
        EXPECT_EQ(steps, 1);
        h.Step(10);
        EXPECT_NEAR(v, c.at1_5, 1e-4f) << "loop type " << static_cast<int>(c.type);
        const float before = v;
        h.Step();
        // At 1.5 loops Restart and Yoyo both stand at 0.5, so the direction of the next frame is
        // what tells them apart.
        EXPECT_EQ(v < before, c.type == LoopType::Yoyo) << "only the yoyo comes back";
        h.Step(24);
        EXPECT_EQ(v, c.atEnd) << "loop type " << static_cast<int>(c.type);
        EXPECT_EQ(steps, 2);
    }
}

TEST_F(TweenTest, EndlessLoopsRunUntilCompletedAtTheEndOfTheirLoop) {
    int completions = 0;
    TweenHandle tween = ValueTo(1.0f, 1.0f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completions; });
    // A loop count of -1 never runs out, so the duration is infinite.
    EXPECT_TRUE(std::isinf(tween.Duration()));
    Step(515);  // 10.3 s: loop 10 runs forward
    EXPECT_NEAR(value, 0.3f, 1e-3f);
    EXPECT_EQ(tween.CompletedLoops(), 10);
    // There is no last loop to jump to, so the current one is finished. Loops 0, 2, 4 and so on
    // run forward, and loop 10 therefore ends at 1.
    tween.Complete();
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, KillCompleteAndKillCompleting) {
    struct Case {
        const char* name;
        bool autoKill;
        // Called at half time, when the value is 5.
        void (*act)(const TweenHandle&);
        // Kill leaves the value at 5, while completing takes it to 10. With auto-kill off,
        // Complete leaves the tween alive and OnKill silent, but Kill(true) still ends it.
        float value;
        int completions, kills;
        bool active;
    } cases[] = {
        {"Kill", true, [](const TweenHandle& t) { t.Kill(); }, 5.0f, 0, 1, false},
        {"Kill(complete)", true, [](const TweenHandle& t) { t.Kill(true); }, 10.0f, 1, 1, false},
        {"Complete", true, [](const TweenHandle& t) { t.Complete(); }, 10.0f, 1, 1, false},
        {"Complete, kept", false, [](const TweenHandle& t) { t.Complete(); }, 10.0f, 1, 0, true},
        {"Kill(complete), kept", false, [](const TweenHandle& t) { t.Kill(true); }, 10.0f, 1, 1, false},
    };
    for (const Case& c : cases) {
        testing_support::SceneHarness h(kStep);
        float v = 0.0f;
        int completions = 0, kills = 0;
        TweenHandle tween = Tweens::To<float>(
                                h.scene(), [&] { return v; }, [&](const float& x) { v = x; }, 10.0f, 1.0f)
                                .SetEase(Ease::Linear)
                                .SetAutoKill(c.autoKill)
                                .OnComplete([&] { ++completions; })
                                .OnKill([&] { ++kills; });
        h.Step(25);
        c.act(tween);
        // Enough to pass the original end at 1 s, so a killed tween that still ran would show up
        // in the value.
        h.Step(30);
        EXPECT_NEAR(v, c.value, 1e-4f) << c.name;
        EXPECT_EQ(completions, c.completions) << c.name;
        EXPECT_EQ(kills, c.kills) << c.name;
        EXPECT_EQ(tween.IsActive(), c.active) << c.name;
    }
}

TEST_F(TweenTest, UnscaledTweenFinishesInRealTimeWhileScaledOneIsAtTheTimeScale) {
    float scaled = 0.0f, unscaled = 0.0f;
    scene.time().SetTimeScale(0.2f);
    FloatTo(scaled, 1.0f, 1.0f);
    TweenHandle real = FloatTo(unscaled, 1.0f, 1.0f).SetUpdate(UpdateType::Unscaled);
    // 1 s of real time is 0.2 s of game time at this scale.
    Step(50);
    EXPECT_EQ(unscaled, 1.0f);
    EXPECT_FALSE(real.IsActive());
    EXPECT_NEAR(scaled, 0.2f, 1e-4f);
    scene.time().SetTimeScale(0.0f);
    Step(10);
    EXPECT_NEAR(scaled, 0.2f, 1e-4f) << "stopped time stops it";
}

TEST_F(TweenTest, ReTargetingMidFlight) {
    struct Case {
        const char* name;
        void (*change)(const TweenHandle&);
        // The value straight after the change, before another frame, then after 25 frames, then at
        // the end.
        float rightAfter, halfway, end;
        // 50 where the duration of 1 s is kept, 25 where the change sets 0.5 s. In the last case
        // -1 keeps the old duration, and false goes back to the first start, so the value jumps
        // from 5 to 0 and the tween begins again.
        int framesToEnd;
    } cases[] = {
        {"ChangeValues", [](const TweenHandle& t) { t.ChangeValues(5.0f, 20.0f); }, 5.0f, 12.5f, 20.0f, 50},
        {"ChangeValues, new duration", [](const TweenHandle& t) { t.ChangeValues(5.0f, 20.0f, 0.5f); }, 5.0f,
         20.0f, 20.0f, 25},
        {"ChangeEndValue, snapped", [](const TweenHandle& t) { t.ChangeEndValue(0.0f, 0.5f, true); }, 5.0f,
         0.0f, 0.0f, 25},
        {"ChangeEndValue, old start", [](const TweenHandle& t) { t.ChangeEndValue(20, -1.0f, false); }, 0.0f,
         10.0f, 20.0f, 50},
    };
    for (const Case& c : cases) {
        testing_support::SceneHarness h(kStep);
        float v = 0.0f;
        TweenHandle tween = Tweens::To<float>(
                                h.scene(), [&] { return v; }, [&](const float& x) { v = x; }, 10.0f, 1.0f)
                                .SetEase(Ease::Linear);
        h.Step(25);
        ASSERT_NEAR(v, 5.0f, 1e-4f);
        c.change(tween);
        EXPECT_NEAR(v, c.rightAfter, 1e-4f) << c.name;
        h.Step(25);
        EXPECT_NEAR(v, c.halfway, 1e-4f) << c.name;
        // Comes to 0 for the cases that are already done after 25 frames.
        h.Step(c.framesToEnd - 25);
        EXPECT_EQ(v, c.end) << c.name;
        EXPECT_FALSE(tween.IsActive()) << c.name;
    }
}

TEST_F(TweenTest, NewValuesOfTheWrongKindAreIgnored) {
    TweenHandle tween = ValueTo(10.0f, 1.0f);
    Step(25);
    // The tween drives a float, so a vec3 is logged and dropped, and the old end of 10 stays.
    tween.ChangeEndValue(glm::vec3(1.0f));
    EXPECT_EQ(harness.log().Count("wrong kind"), 1u);
    Step(25);
    EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenTest, KeptTweenRestartsFromTheStartItFirstRead) {
    value = 2.0f;
    int completions = 0;
    // With auto-kill off the tween outlives its end, which is what makes the restart below
    // possible.
    TweenHandle tween = ValueTo(10.0f, 1.0f).SetAutoKill(false).OnComplete([&] { ++completions; });
    Step(50);
    EXPECT_EQ(value, 10.0f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_EQ(manager().PlayingCount(), 0u) << "a kept, finished tween costs no frame";
    tween.Play();
    EXPECT_FALSE(tween.IsPlaying()) << "Play does not replay a finished tween";

    tween.Restart();
    // Back to the 2 it first read, not the 10 it now finds, and written without waiting for a
    // frame.
    EXPECT_EQ(value, 2.0f);
    EXPECT_TRUE(tween.IsPlaying());
    Step(25);
    // Halfway from 2 to 10 again.
    EXPECT_NEAR(value, 6.0f, 1e-4f);
    Step(25);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, RelativeAndFrom) {
    struct Case {
        const char* name;
        TweenHandle (*make)(Scene&, float&);
        // The value right after the tween is made, before a frame has run. From jumps to its given
        // value at once and runs back to the 3 it found, and with SetRelative it jumps to 3 + 2 =
        // 5. FromTo still shows 3, since it writes nothing before its first step.
        float atOnce, end;
    } cases[] = {
        {"relative", [](Scene& s, float& v) { return DriveTo(s, v, 2.0f).SetRelative(); }, 3.0f, 5.0f},
        {"from", [](Scene& s, float& v) { return DriveTo(s, v, 10.0f).From(); }, 10.0f, 3.0f},
        {"relative from", [](Scene& s, float& v) { return DriveTo(s, v, 2.0f).SetRelative().From(); }, 5.0f,
         3.0f},
        {"from-to",
         [](Scene& s, float& v) {
             return Tweens::FromTo<float>(
                 s, [&v] { return v; }, [&v](const float& x) { v = x; }, 1.0f, 4.0f, 1.0f);
         },
         3.0f, 4.0f},
    };
    for (const Case& c : cases) {
        testing_support::SceneHarness h(kStep);
        float v = 3.0f;
        c.make(h.scene(), v);
        EXPECT_EQ(v, c.atOnce) << c.name;
        h.Step(50);
        EXPECT_EQ(v, c.end) << c.name;
    }
}

TEST_F(TweenTest, GotoMovesAndPausesUnlessToldToPlay) {
    int completions = 0;
    TweenHandle tween = ValueTo(10.0f, 1.0f).OnComplete([&] { ++completions; });
    // Works before the first frame: the start has to be read here for the blend to give 5.
    tween.Goto(0.5f);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    EXPECT_FALSE(tween.IsPlaying());
    Step(10);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    // With true it plays on from 0.25 s, so 5 frames later it is at 0.35 s and the value is 3.5.
    tween.Goto(0.25f, true);
    EXPECT_NEAR(value, 2.5f, 1e-4f);
    Step(5);
    EXPECT_NEAR(value, 3.5f, 1e-4f);
    // Past the duration of 1 s, so it stops at the end and completes.
    tween.Goto(5.0f);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
    TweenHandle tween = ValueTo(10.0f, 1.0f);
    Step(10);
    tween.Pause();
    EXPECT_EQ(manager().PlayingCount(), 0u);
    // The time spent paused is not caught up: 10 frames after resuming, the value is 4 and not 8.
    Step(20);
    EXPECT_NEAR(value, 2.0f, 1e-4f);
    tween.TogglePause();
    Step(10);
    EXPECT_NEAR(value, 4.0f, 1e-4f);
}

TEST_F(TweenTest, HandleToAKilledTweenIsHarmless) {
    TweenHandle tween = ValueTo(10.0f, 1.0f);
    Step(5);
    tween.Kill();
    const float left = value;
    // Each call returns a handle even though the tween is gone, so a chain does not break halfway.
    tween.SetEase(Ease::InBack).SetLoops(3).Play().Restart().Goto(0.5f).Complete().ChangeValues(1.0f, 2.0f);
    // Completing is ignored as well, or the value would jump to its end.
    tween.Kill(true);
    Step(60);
    EXPECT_EQ(value, left);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(tween.Elapsed(), 0.0f);

    // A handle that never had a tween takes the same calls and tests as false.
    TweenHandle none;
    none.Complete().Pause();
    EXPECT_FALSE(none);
}

}  // namespace
}  // namespace engine::tween_test
