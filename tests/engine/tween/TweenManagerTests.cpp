/*
 * Checks how the tween manager ends tweens: in bulk, with a destroyed object, after an exception
 * and from inside its own callbacks. It also checks how manual updates and delayed calls take
 * their time. The tests make tweens on a headless scene, advance it in steps of 0.02 s, then read
 * the driven floats, the handles and the manager's counts. Expected values follow from the step:
 * 10 steps are 0.2 s, so a linear tween from 0 to 1 over 1 s stands near 0.2.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine::tween_test {
namespace {

TEST_F(TweenTest, KillAllAndCompleteAllByTarget) {
    int a = 0, b = 0;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    int completions = 0;
    // The addresses of a and b serve purely as keys to group tweens; their values are not read.
    FloatTo(x, 1.0f, 1.0f).SetTarget(&a);
    FloatTo(y, 1.0f, 1.0f).SetTarget(&a).OnComplete([&] { ++completions; });
    FloatTo(z, 1.0f, 1.0f).SetTarget(&b).OnComplete([&] { ++completions; });
    Step(10);
    EXPECT_EQ(manager().KillAll(&a), 2);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(manager().CompleteAll(&b), 1);
    EXPECT_EQ(z, 1.0f);
    EXPECT_EQ(completions, 1);
    // A plain kill leaves x where it stood, at about 0.2. Had the tween lived on, these 10 steps
    // would have taken it to about 0.4.
    Step(10);
    EXPECT_NEAR(x, 0.2f, 1e-4f);
    EXPECT_EQ(manager().Count(), 0u);

    FloatTo(x, 2.0f, 1.0f).SetTarget(&a).OnComplete([&] { ++completions; });
    // With true the tween is finished before it goes: x jumps from about 0.2 to 2 and OnComplete
    // raises the count from 1 to 2.
    EXPECT_EQ(manager().KillAll(&a, true), 1);
    EXPECT_EQ(x, 2.0f);
    EXPECT_EQ(completions, 2);
}

// Runs with deferred and then immediate destruction. The ball has an explicitly linked tween, a
// tween that moves its transform, and a linked tween nested in a sequence.
TEST_F(TweenTest, LinkedTweenStopsWhenItsObjectIsDestroyed) {
    for (bool immediate : {false, true}) {
        testing_support::SceneHarness h(kStep);
        GameObject& ball = h.scene().CreateObject("Ball");
        GameObject& holder = h.scene().CreateObject("Holder");
        int writes = 0, callbacks = 0;
        float v = 0.0f;
        TweenHandle linked = Tweens::To<float>(
                                 h.scene(), [&] { return v; },
                                 [&](const float& f) {
                                     v = f;
                                     ++writes;
                                 },
                                 1.0f, 1.0f)
                                 .SetLink(ball)
                                 .OnComplete([&] { ++callbacks; })
                                 .OnKill([&] { ++callbacks; });
        // There is no SetLink here: a transform tween is expected to end with its object all the
        // same.
        TweenHandle moving = Tweens::MoveTo(ball.transform(), glm::vec3(5, 0, 0), 1.0f);
        float held = 0.0f;
        TweenHandle nested = Tweens::To<float>(
                                 h.scene(), [&] { return held; },
                                 [&](const float& f) {
                                     held = f;
                                     ++writes;
                                 },
                                 1.0f, 1.0f)
                                 .SetLink(ball);
        float other = 0.0f;
        // The sequence is linked to the holder, which survives, so losing its nested child must
        // not stop it from carrying `other` to 1.
        Tweens::Sequence(h.scene())
            .Append(nested)
            .Join(Tweens::To<float>(
                h.scene(), [&] { return other; }, [&](const float& f) { other = f; }, 1.0f, 1.0f))
            .SetLink(holder);
        h.Step(10);
        if (immediate) {
            h.scene().DestroyImmediate(&ball);
        } else {
            h.scene().Destroy(&ball);
            h.Step();  // the object goes at the end of this frame
        }
        // The baseline is taken once the ball is gone. The 60 steps that follow are 1.2 s, enough
        // for the rest of the 1 s sequence to finish, so the manager should end up empty.
        const int written = writes;
        h.Step(60);  // before any handle is touched: the frame pass itself must drop them
        EXPECT_EQ(writes, written) << "no write after the object is gone";
        EXPECT_FALSE(linked.IsActive()) << (immediate ? "immediate" : "deferred");
        EXPECT_FALSE(moving.IsActive());
        EXPECT_EQ(callbacks, 0) << "a linked tween dies silently";
        EXPECT_FALSE(nested.IsActive());
        EXPECT_EQ(other, 1.0f) << "the rest of the sequence plays on";
        EXPECT_EQ(Tweens::Manager(h.scene()).Count(), 0u);
    }
}

TEST_F(TweenTest, ManualTweensMoveOnlyOnManualUpdate) {
    float scaled = 0.0f, unscaled = 0.0f;
    FloatTo(scaled, 1.0f, 1.0f).SetUpdate(UpdateType::Manual);
    FloatTo(unscaled, 1.0f, 1.0f).SetUpdate(UpdateType::Manual, true);
    Step(20);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(unscaled, 0.0f);
    // The first argument is the scaled time, the second the unscaled time used by the tween that
    // passed true to SetUpdate. Neither reaches its 1 s end, so both still count as playing.
    manager().ManualUpdate(0.25f, 0.5f);
    EXPECT_NEAR(scaled, 0.25f, 1e-5f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-5f);
    EXPECT_EQ(manager().PlayingCount(), 2u);
}

TEST_F(TweenTest, ThrowingCallbackKillsOnlyItsTweenAndIsLogged) {
    GameObject& ball = scene.CreateObject("Ball");
    float a = 0.0f, b = 0.0f, c = 0.0f;
    TweenHandle throwsInUpdate =
        FloatTo(a, 1.0f, 1.0f).SetLink(ball).OnUpdate([] { throw std::runtime_error("boom"); });
    TweenHandle throwsInSetter = Tweens::To<float>(
        scene, [] { return 0.0f; }, [](const float&) { throw std::runtime_error("bad setter"); }, 1.0f, 1.0f);
    TweenHandle fine = FloatTo(b, 1.0f, 0.2f);
    FloatTo(c, 1.0f, 0.2f).OnComplete([] { throw std::logic_error("late"); });
    // Ten steps make the log counts meaningful: a tween that lived on after throwing would be
    // logged again at later steps. They also add up to the 0.2 s that the two short tweens need to
    // finish.
    Step(10);
    EXPECT_EQ(harness.log().Count("boom"), 1u);
    EXPECT_EQ(harness.log().Count("OnUpdate on 'Ball'"), 1u) << "names the callback and the object";
    EXPECT_EQ(harness.log().Count("setter"), 1u);
    EXPECT_EQ(harness.log().Count("late"), 1u);
    EXPECT_FALSE(throwsInUpdate.IsActive());
    EXPECT_FALSE(throwsInSetter.IsActive());
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(c, 1.0f);
    EXPECT_FALSE(fine.IsActive());
    EXPECT_EQ(manager().Count(), 0u);
}

TEST_F(TweenTest, TweensMadeAndKilledInsideCallbacks) {
    float chained = 0.0f, victim = 0.0f, killer = 0.0f;
    // OnComplete starts the next tween, which reads the value the first one left.
    FloatTo(chained, 1.0f, 0.2f).OnComplete([&] {
        // The relative end is added to the 1 left behind, which gives 4. The first tween completes
        // in frame 10 and this one needs 10 frames more, hence "second done@20".
        FloatTo(chained, 3.0f, 0.2f).SetRelative().OnComplete(Record("second done"));
    });
    TweenHandle later;
    // Made before `later`, so it is updated first and its callback can kill `later` in frame 1
    // before `victim` has moved from 0.
    TweenHandle self = FloatTo(killer, 1.0f, 1.0f);
    later = FloatTo(victim, 1.0f, 1.0f);  // after `self` in the pass
    // The callback kills the very tween it belongs to and starts another on the same float, all
    // while the manager is still going through its tweens.
    self.OnUpdate([&, self] {
        later.Kill();
        self.Kill();
        FloatTo(killer, -1.0f, 0.1f);
    });
    Step(1);
    EXPECT_FALSE(later.IsActive());
    EXPECT_FALSE(self.IsActive());
    Step(25);
    EXPECT_EQ(chained, 4.0f);
    EXPECT_EQ(events, std::vector<std::string>{"second done@20"});
    EXPECT_EQ(killer, -1.0f);
    EXPECT_EQ(victim, 0.0f);
}

TEST_F(TweenTest, KillAllFromACallbackMidPass) {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    FloatTo(x, 1.0f, 1.0f);
    FloatTo(y, 1.0f, 1.0f).OnUpdate([&] { manager().KillAll(); });
    FloatTo(z, 1.0f, 1.0f);
    Step(3);
    EXPECT_EQ(manager().Count(), 0u);
    EXPECT_EQ(manager().PlayingCount(), 0u);
    EXPECT_EQ(z, 0.0f) << "killed before its turn in the pass";
}

// A kill that completes runs end callbacks, and one of them may kill by target again: the inner call's list
// must not cut the outer one short, nor the outer one run the inner one's tweens twice.
TEST_F(TweenTest, KillAllFromACallbackOfTheTweensItKills) {
    int a = 0, b = 0;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    std::vector<std::string> ends;
    FloatTo(x, 1.0f, 1.0f).SetTarget(&a).OnComplete([&] {
        ends.push_back("x");
        EXPECT_EQ(manager().KillAll(&b, true), 1);
    });
    FloatTo(z, 3.0f, 1.0f).SetTarget(&b).OnComplete([&] { ends.push_back("z"); });
    FloatTo(y, 2.0f, 1.0f).SetTarget(&a).OnComplete([&] { ends.push_back("y"); });
    // The x tween ends first, its callback completes z in the inner call, and the outer call then
    // goes on to y. Each call counts its own tweens: 1 inside, 2 outside.
    EXPECT_EQ(manager().KillAll(&a, true), 2);
    EXPECT_EQ(ends, (std::vector<std::string>{"x", "z", "y"}));
    EXPECT_EQ(y, 2.0f);
    EXPECT_EQ(z, 3.0f);
    EXPECT_EQ(manager().Count(), 0u);
}

TEST_F(TweenTest, DelayedCall) {
    int gameCalls = 0, realCalls = 0;
    Tweens::DelayedCall(scene, 0.5f, [&] { ++gameCalls; });
    Tweens::DelayedCall(
        scene, 0.5f, [&] { ++realCalls; }, true);
    TweenHandle cancelled = Tweens::DelayedCall(scene, 0.1f, [] { ADD_FAILURE() << "cancelled"; });
    cancelled.Kill();
    // At half speed a step is 0.01 s of game time, so the real-time call is due at step 25 and the
    // game-time call at step 50. The scale changes after both calls were scheduled, so the delay
    // must follow the current scale.
    scene.time().SetTimeScale(0.5f);
    Step(24);
    EXPECT_EQ(realCalls, 0);
    Step(1);
    EXPECT_EQ(realCalls, 1);
    EXPECT_EQ(gameCalls, 0);
    Step(25);
    EXPECT_EQ(gameCalls, 1);
    // Another 50 steps show that neither call repeats.
    Step(50);
    EXPECT_EQ(gameCalls + realCalls, 2);
}

}  // namespace
}  // namespace engine::tween_test
