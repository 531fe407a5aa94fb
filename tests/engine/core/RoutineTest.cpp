#include <gtest/gtest.h>

#include <ostream>
#include <string>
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

/// Starts Runner::Frames or Runner::Parent from its own Start or from its Update in a chosen frame.
struct Starter : Runner {
    enum class From { Start, Update } from = From::Start;
    bool nested = false;
    uint64_t updateFrame = 0;

    void Begin() { StartRoutine(nested ? Parent() : Frames(3)); }
    void Start() override {
        if (from == From::Start) Begin();
    }
    void Update() override {
        if (from == From::Update && time().frameCount() == updateFrame) Begin();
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

struct InFrameCase {
    const char* name;
    Starter::From from;
    bool nested;
    std::vector<float> marks;  // after the starting frame, then after one more
    std::vector<float> marksNext;
};

void PrintTo(const InFrameCase& c, std::ostream* out) {
    *out << c.name;
}

class RoutinesStartedInAFrame : public ::testing::TestWithParam<InFrameCase> {};

// A routine started from Start or Update runs to its first wait at once, and a wait for the next
// frame really waits for it: the routine pass that follows in the same frame leaves it alone.
TEST_P(RoutinesStartedInAFrame, ResumeInTheNextFrame) {
    const InFrameCase& c = GetParam();
    testing_support::SceneHarness h{0.02f};
    h.Step(2);  // the routine starts in frame 2 from Update, in frame 2 from Start too
    Starter& starter = h.scene().CreateObject("starter").AddComponent<Starter>();
    starter.from = c.from;
    starter.nested = c.nested;
    starter.updateFrame = 2;
    h.Step();
    EXPECT_EQ(starter.marks, c.marks);
    h.Step();
    EXPECT_EQ(starter.marks, c.marksNext);
}

INSTANTIATE_TEST_SUITE_P(
    Routines, RoutinesStartedInAFrame,
    ::testing::Values(InFrameCase{"FromStart", Starter::From::Start, false, {2}, {2, 3}},
                      InFrameCase{"FromUpdate", Starter::From::Update, false, {2}, {2, 3}},
                      InFrameCase{"NestedFromStart", Starter::From::Start, true, {0, 1}, {0, 1, 2, 3}},
                      InFrameCase{"NestedFromUpdate", Starter::From::Update, true, {0, 1}, {0, 1, 2, 3}}),
    [](const ::testing::TestParamInfo<InFrameCase>& info) { return std::string(info.param.name); });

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
