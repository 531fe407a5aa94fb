/*
 * Steps timers through a scene one frame at a time and checks in which frame each callback runs.
 * The fixture's updater ticks the timers, while its frame counter gives the events their numbers.
 * The expected frames follow one pattern: the delay passes in a tick of its own, the run fills the
 * ticks after it, and the repeat or completion comes in the tick after the run is full. The later
 * tests cover stopping, restarting, real time, and coroutines that wait on a timer.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/SceneHarness.h"
#include "toolkit/timers/TessikTimer.h"
#include "toolkit/timers/TimerUpdater.h"

namespace {

using TessikGames::TessikTimer;
using TessikGames::TimerUpdater;

// Adds nothing of its own; it gives a test a component on which to start routines.
struct RoutineHost : engine::Component {};

/// A scene with the timer updater, stepped a frame at a time; frame 1 is the first frame after setup.
class TessikTimerTest : public ::testing::Test {
protected:
    // The updater has to exist before a timer is started, so it is made here, ahead of the test
    // bodies. A quarter of a second is exact in binary, so sums of steps carry no rounding error.
    TessikTimerTest() : h(0.25f) { updater = &h.scene().CreateObject("Timers").AddComponent<TimerUpdater>(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Raised before the step, so a callback that runs inside the step reads the number of
            // its own frame.
            ++frame;
            h.Step();
        }
    }

    /// Records every callback of the timer as "<frame> <kind>".
    void Record(TessikTimer& timer) {
        // Makes a callback that reads the frame when it is called, not when it is registered. It
        // holds the fixture by pointer, so the timer must not call it after the test has ended.
        auto note = [this](const char* kind) {
            return [this, kind] { events.push_back(std::to_string(frame) + " " + kind); };
        };
        timer.OnDelayComplete(note("delay")).OnUpdate(note("update")).OnRepeatStepComplete(note("repeat"));
        timer.OnComplete(note("complete"));
    }

    testing_support::SceneHarness h;
    TimerUpdater* updater = nullptr;
    int frame = 0;
    std::vector<std::string> events;
};

TEST_F(TessikTimerTest, OneSecondAtQuarterSteps) {
    // With no delay, frame 1 is the delay tick. Frames 2 to 5 are the four quarters of the run,
    // and frame 6 finds the second used up and completes without another update.
    auto timer = TessikTimer::Create(1.0f, 0.0f);
    Record(*timer);
    Frames(8);
    const std::vector<std::string> expected = {"1 delay",  "2 update", "3 update",
                                               "4 update", "5 update", "6 complete"};
    EXPECT_EQ(events, expected);
    EXPECT_TRUE(timer->IsCompleted());
    EXPECT_EQ(updater->TimerCount(), 0u);
}

TEST_F(TessikTimerTest, DelayedCallbackRunsInTheFirstTickBeyondItsDelayWhenItsCreatorDropsIt) {
    std::vector<int> calls;
    // What the call returns is not kept here, so the pending timer must be held elsewhere until it
    // runs. Stepping on to frame 6 shows that it runs once.
    TessikTimer::DelayedCallback(0.5f, [&] { calls.push_back(frame); });
    Frames(6);
    EXPECT_EQ(calls, std::vector<int>{4});
}

TEST_F(TessikTimerTest, RepeatsCarryTheOvershootAndCompleteAfterTheLastRun) {
    auto timer = TessikTimer::Create(1.0f, 2.0f, 5);
    int repeats = 0;
    int completedAt = 0;
    timer->OnRepeatStepComplete([&] { ++repeats; }).OnComplete([&] { completedAt = frame; });
    Frames(40);
    EXPECT_EQ(repeats, 5);
    // The delay passes in tick 9 and the first run takes ticks 10 to 13. A repeat tick's step carries
    // into the next run, so repeats come in ticks 14, 18, ... 30 and the completion in 34.
    EXPECT_EQ(completedAt, 34);
}

TEST_F(TessikTimerTest, InfiniteRepeatNeverCompletes) {
    auto timer = TessikTimer::Create(1.0f, 0.0f, -1);
    int repeats = 0;
    timer->OnRepeatStepComplete([&] { ++repeats; });
    EXPECT_TRUE(timer->IsInfiniteRepeat());
    // Repeats come in ticks 6, 10 and so on up to 82, which makes 20. The next would come in tick
    // 86, one past the 85 stepped here.
    Frames(5 + 4 * 20);  // delay and first run, then a repeat every 4 ticks (1 s)
    EXPECT_EQ(repeats, 20);
    EXPECT_FALSE(timer->IsCompleted());
}

TEST_F(TessikTimerTest, UpdateCallbacksAreThrottledAndKeepTheRemainder) {
    struct Case {
        float step;
        float updateInterval;
        std::vector<int> runTicks;  // ticks of the run (1 = first after the delay) with an update
    };
    // The ticks follow if each one compares the time gathered by earlier ticks and then adds its
    // own step. With 0.25 and 0.375, tick 3 finds 0.5, calls back and keeps 0.125; its own step
    // makes that 0.375, so tick 4 calls back too. Dropping the remainder would lose that second
    // call.
    const std::vector<Case> cases = {
        {0.1f, 0.2f, {3, 5, 7, 9}},
        {0.25f, 0.375f, {3, 4, 6, 7, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.updateInterval);
        h.SetStep(c.step);
        std::vector<int> ticks;
        int runTick = 0;
        auto timer = TessikTimer::Create(100.0f, 0.0f, 0, true, c.updateInterval);
        timer->OnUpdate([&] { ticks.push_back(runTick); });
        Frames(1);  // the delay tick
        for (int i = 0; i < c.runTicks.back(); ++i) {
            // Raised before the frame, so the callback notes the tick it runs in.
            ++runTick;
            Frames(1);
        }
        EXPECT_EQ(ticks, c.runTicks);
        // The callback refers to locals of this loop pass, so the timer must not tick on into the
        // next case.
        timer->Stop();
    }
}

TEST_F(TessikTimerTest, StopThenStartInOneFrameKeepsOneRegistration) {
    auto timer = TessikTimer::Create(10.0f, 0.0f);
    Frames(2);
    // The old registration and the new one meet in the same frame. Losing both would freeze the
    // timer, and keeping both would tick it twice a frame.
    timer->Stop().Start();
    Frames(1);
    EXPECT_EQ(updater->TimerCount(), 1u);
    EXPECT_TRUE(timer->IsStarted());
    const float before = timer->ElapsedTimeWithDelay();
    Frames(1);
    // One step's worth of time, where a double registration would add 0.5.
    EXPECT_FLOAT_EQ(timer->ElapsedTimeWithDelay() - before, 0.25f);
}

TEST_F(TessikTimerTest, StoppedTimerKeepsItsPlace) {
    auto timer = TessikTimer::Create(10.0f, 0.0f);
    Frames(3);
    timer->Stop();
    Frames(4);
    // Three frames of 0.25 s; the four frames spent stopped add nothing, and Start goes on from
    // here.
    EXPECT_FLOAT_EQ(timer->ElapsedTimeWithDelay(), 0.75f);
    timer->Start();
    Frames(1);
    EXPECT_FLOAT_EQ(timer->ElapsedTimeWithDelay(), 1.0f);
}

TEST_F(TessikTimerTest, RealTimeKeepsItsPaceInSlowMotion) {
    h.scene().time().SetTimeScale(0.2f);
    // Unlike the timers from Create, this one has to be started by hand.
    auto real = TessikTimer::Make(1.0f, 0.0f, 0, 0.0f, true);
    auto game = TessikTimer::Create(1.0f, 0.0f);
    real->Start();
    Frames(4);
    // Elapsed time counts the delay tick too, so it reads a full second after four frames,
    // although completion comes in frame 6. The game timer gains 0.05 a frame at this time scale,
    // 0.2 in all.
    EXPECT_FLOAT_EQ(real->ElapsedTime(), 1.0f);
    EXPECT_NEAR(game->ElapsedTime(), 0.2f, 1e-6f);
    Frames(2);
    EXPECT_TRUE(real->IsCompleted());
    EXPECT_FALSE(game->IsCompleted());
}

TEST_F(TessikTimerTest, CompletedTimerIgnoresStartButRestartsFromZero) {
    // The delay passes in frame 3, frames 4 and 5 are the run, and frame 6 completes it. The
    // restart comes after frame 10, so the same pattern returns ten frames later, from 13 to 16.
    auto timer = TessikTimer::Create(0.5f, 0.5f);
    Record(*timer);
    Frames(8);
    ASSERT_TRUE(timer->IsCompleted());
    events.clear();
    timer->Start();
    Frames(2);
    EXPECT_TRUE(events.empty());

    // Its completion already had it removed: the restart's own registration must survive.
    timer->Restart();
    Frames(8);
    const std::vector<std::string> again = {"13 delay", "14 update", "15 update", "16 complete"};
    EXPECT_EQ(events, again);
}

TEST_F(TessikTimerTest, ResetClearsWithoutStarting) {
    auto timer = TessikTimer::Create(1.0f, 0.0f, 3);
    Frames(3);
    // The timer is running with 0.75 s on it. Reset has to clear that time and also take the timer
    // off the updater.
    timer->Reset();
    Frames(2);
    EXPECT_FALSE(timer->IsStarted());
    EXPECT_EQ(timer->ElapsedTimeWithDelay(), 0.0f);
    EXPECT_EQ(updater->TimerCount(), 0u);
}

TEST_F(TessikTimerTest, TimersStartedInACallbackAreTickedFromTheNextFrame) {
    std::shared_ptr<TessikTimer> second;
    auto first = TessikTimer::Create(1.0f, 0.0f);
    // This runs in frame 1, while the updater is going through its timers. Were the new timer
    // ticked in that same pass, its zero delay would give "1 delay" instead.
    first->OnDelayComplete([&] {
        second = TessikTimer::Create(1.0f, 0.0f);
        Record(*second);
    });
    Frames(2);
    EXPECT_EQ(events, std::vector<std::string>{"2 delay"});
}

TEST_F(TessikTimerTest, NormalizedElapsedTime) {
    auto timer = TessikTimer::Create(1.0f, 0.5f);
    EXPECT_EQ(timer->NormalizedElapsedTime(), 0.0f);
    Frames(4);  // elapsed 1.0, 0.5 past the delay
    EXPECT_FLOAT_EQ(timer->NormalizedElapsedTime(), 0.5f);

    // With a duration of zero, plain division would be 0 / 0. The value has to be 0 until the
    // delay has passed and 1 from then on.
    auto instant = TessikTimer::Create(0.0f, 0.25f);
    EXPECT_EQ(instant->NormalizedElapsedTime(), 0.0f);
    Frames(2);
    EXPECT_EQ(instant->NormalizedElapsedTime(), 1.0f);
}

// The wait is taken by value so that it lives in the coroutine's own frame. The flag is a
// reference and must outlive the routine.
engine::Routine SetWhenDone(engine::Routine wait, bool& done) {
    co_await std::move(wait);
    done = true;
}

TEST_F(TessikTimerTest, RoutinesWaitForTheDelayAndForCompletion) {
    auto& host = h.scene().CreateObject("Host").AddComponent<RoutineHost>();
    auto timer = TessikTimer::Create(0.5f, 0.5f);
    auto forever = TessikTimer::Create(1.0f, 0.0f, -1);
    bool delayPassed = false, completed = false, foreverDone = false;
    host.StartRoutine(SetWhenDone(timer->WaitForDelayComplete(), delayPassed));
    host.StartRoutine(SetWhenDone(timer->WaitForComplete(), completed));
    host.StartRoutine(SetWhenDone(forever->WaitForComplete(), foreverDone));

    Frames(1);
    // A timer that repeats for ever has no completion to wait for, so this wait ends instead of
    // hanging.
    EXPECT_TRUE(foreverDone);
    Frames(2);  // the delay passes in frame 3
    // The routine sees the passed delay one frame after the timer does: passed in frame 3, seen in
    // frame 4. The completion goes the same way, from frame 6 to frame 7.
    EXPECT_FALSE(delayPassed);
    Frames(1);
    EXPECT_TRUE(delayPassed);
    Frames(2);  // completes in frame 6
    EXPECT_TRUE(timer->IsCompleted());
    EXPECT_FALSE(completed);
    Frames(1);
    EXPECT_TRUE(completed);
}

/// Runs its hook in every Update.
struct UpdateHost : engine::Component {
    // Must be set before the first Update, since calling an empty std::function throws.
    std::function<void(UpdateHost&)> onUpdate;
    void Update() override { onUpdate(*this); }
};

// Started from Update, after the updater has ticked in that frame, each wait still lasts a frame.
TEST_F(TessikTimerTest, WaitsStartedFromUpdateLastAFrameEvenWhenAlreadyDone) {
    auto forever = TessikTimer::Create(1.0f, 0.0f, -1);
    auto delayed = TessikTimer::Create(1.0f, 0.25f);  // its delay passes in frame 2
    auto done = TessikTimer::Create(0.0f, 0.0f);      // completes in frame 2
    Frames(3);
    ASSERT_TRUE(delayed->IsDelayCompleted());
    ASSERT_TRUE(done->IsCompleted());

    std::vector<std::string> finished;
    // The captures of a coroutine lambda live in the lambda object, not in the coroutine's frame.
    // This object must therefore stay alive until the routines it started have finished.
    auto note = [&](engine::Routine wait, const char* name) -> engine::Routine {
        co_await std::move(wait);
        finished.push_back(std::to_string(frame) + " " + name);
    };
    auto& host = h.scene().CreateObject("Host").AddComponent<UpdateHost>();
    host.onUpdate = [&](UpdateHost& self) {
        // Starts the three routines once, in a frame where two of the timers have already reached
        // what is waited for.
        if (frame != 4) return;
        self.StartRoutine(note(forever->WaitForComplete(), "forever"));
        self.StartRoutine(note(delayed->WaitForDelayComplete(), "delay"));
        self.StartRoutine(note(done->WaitForComplete(), "complete"));
    };
    Frames(1);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(finished.empty()) << finished.front();
    Frames(1);
    // All three finish in frame 5, in the order in which they were started.
    EXPECT_EQ(finished, (std::vector<std::string>{"5 forever", "5 delay", "5 complete"}));
}

// Uses no fixture, because the fixture would create the updater. The harness comes first so that
// its log capture is in place when Create tries to start the timer.
TEST(TessikTimerWithoutUpdater, StartLogsAndLeavesItStopped) {
    testing_support::SceneHarness h;
    auto timer = TessikTimer::Create(1.0f, 0.0f);
    EXPECT_FALSE(timer->IsStarted());
    EXPECT_EQ(h.log().Count("no TimerUpdater"), 1u);
}

}  // namespace
