#include <gtest/gtest.h>

#include <vector>

#include "support/SceneHarness.h"

namespace {

using engine::Component;
using engine::Routine;

struct Runner : Component {
    std::vector<float> marks;  // game time at each step of a routine

    Routine WaitGame(double seconds) {
        co_await engine::WaitForSeconds(seconds);
        marks.push_back(time().unscaledTime());
    }
    Routine WaitReal(double seconds) {
        co_await engine::WaitForSecondsRealtime(seconds);
        marks.push_back(time().unscaledTime());
    }
    Routine Frames(int count) {
        for (int i = 0; i < count; ++i) {
            marks.push_back(static_cast<float>(time().frameCount()));
            co_await engine::NextFrame();
        }
    }
    Routine Child() {
        marks.push_back(1);
        co_await engine::NextFrame();
        marks.push_back(2);
    }
    Routine Parent() {
        marks.push_back(0);
        co_await Child();
        marks.push_back(3);
    }
};

struct Flag {
    bool waiting = true;
    bool keepWaiting() const { return waiting; }
};

class Routines : public ::testing::Test {
protected:
    testing_support::SceneHarness h{0.02f};
    Runner& runner = h.scene().CreateObject("runner").AddComponent<Runner>();
};

TEST_F(Routines, GameSecondsStretchUnderTimeScaleRealSecondsDoNot) {
    h.scene().time().SetTimeScale(0.2f);
    runner.StartRoutine(runner.WaitGame(1.0));
    runner.StartRoutine(runner.WaitReal(1.0));
    h.Run(6.0f);
    ASSERT_EQ(runner.marks.size(), 2u);
    EXPECT_NEAR(runner.marks[0], 1.0f, 0.021f);  // the real-time wait ends first
    EXPECT_NEAR(runner.marks[1], 5.0f, 0.021f);  // 1 s of game time at 0.2 is 5 s of real time
}

TEST_F(Routines, StartRunsToFirstWaitThenOncePerFrame) {
    runner.StartRoutine(runner.Frames(3));
    EXPECT_EQ(runner.marks, (std::vector<float>{0}));
    h.Step(3);
    EXPECT_EQ(runner.marks, (std::vector<float>{0, 0, 1}));
}

TEST_F(Routines, AwaitedRoutineRunsToItsEndFirst) {
    runner.StartRoutine(runner.Parent());
    EXPECT_EQ(runner.marks, (std::vector<float>{0, 1}));
    h.Step();
    EXPECT_EQ(runner.marks, (std::vector<float>{0, 1, 2, 3}));
}

TEST_F(Routines, ConditionObjectIsPolledOncePerFrame) {
    Flag flag;
    bool done = false;
    auto wait = [&]() -> Routine {
        co_await engine::Wait(flag);
        done = true;
    };
    runner.StartRoutine(wait());
    h.Step(3);
    EXPECT_FALSE(done);
    flag.waiting = false;
    h.Step();
    EXPECT_TRUE(done);
}

TEST_F(Routines, StopByHandleDeactivationAndDestruction) {
    const auto handle = runner.StartRoutine(runner.WaitGame(0.1));
    runner.StopRoutine(handle);
    h.Run(0.2f);
    EXPECT_TRUE(runner.marks.empty());

    runner.StartRoutine(runner.WaitGame(0.1));
    runner.gameObject().SetActive(false);
    runner.gameObject().SetActive(true);
    h.Run(0.2f);
    EXPECT_TRUE(runner.marks.empty()) << "deactivating the object stops its routines";

    runner.StartRoutine(runner.WaitGame(0.1));
    h.scene().Destroy(&runner.gameObject());
    h.Run(0.2f);  // must not resume into a destroyed component
}

TEST_F(Routines, ExceptionInRoutineIsLoggedWithOwner) {
    auto bad = [&]() -> Routine {
        co_await engine::NextFrame();
        throw std::runtime_error("bad wait");
    };
    runner.StartRoutine(bad());
    h.Step(2);
    EXPECT_EQ(h.log().Count("Exception in routine of Runner on 'runner': bad wait"), 1u);
}

}  // namespace
