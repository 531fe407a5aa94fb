/*
 * Checks that the time a scene reports for a frame is charged to the right part: update, physics
 * or drawing. Each case puts a component or system that burns CPU time into one callback, steps
 * the scene, and looks for the largest part in the costs that a listener recorded. A second test
 * checks frame numbers, game times and that reports end once the listener is removed.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <vector>

#include "engine/core/SceneSystem.h"
#include "support/SceneHarness.h"

namespace {

using engine::Component;
using engine::FrameCost;

// Spends a few milliseconds of the thread's CPU time, so the part of the frame it runs in is plainly the
// largest.
constexpr double kBusyMs = 4.0;
// Counts CPU time of this thread, so time spent waiting while other threads run is left out. 1 s
// and 500000000 ns give 1500.
double ThreadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}
// Spins because a sleep would use up no CPU time and the clock above would hardly move.
void Busy() {
    const double end = ThreadMs() + kBusyMs;
    while (ThreadMs() < end) {
    }
}

struct Frame {
    uint64_t number;
    double gameTime;
    FrameCost cost;
};

struct Recorder final : engine::FrameCostListener {
    void FrameEnded(uint64_t frame, double gameTime, const FrameCost& cost) override {
        // The cost arrives by reference, so a copy is kept for the checks after the step.
        frames.push_back({frame, gameTime, cost});
    }
    std::vector<Frame> frames;
};

struct BusyFixedUpdate : Component {
    void FixedUpdate() override { Busy(); }
};
struct BusyUpdate : Component {
    void Update() override { Busy(); }
};
struct BusyLateUpdate : Component {
    void LateUpdate() override { Busy(); }
};
struct BusyDrawing final : engine::SceneSystem {
    using SceneSystem::SceneSystem;
    void Draw() override { Busy(); }
};
// Does the same work in the same callback as BusyDrawing; the override of DrawIsPhysics alone
// moves its time to physics.
struct BusyFiling final : engine::SceneSystem {
    using SceneSystem::SceneSystem;
    void Draw() override { Busy(); }
    bool DrawIsPhysics() const override { return true; }
};

enum class Part { Update, Physics, Drawing };

// Returns the largest cost and sets part to its owner. Costs of 1, 5 and 2 give 5 and Physics; on
// a tie the earlier part stays, as the comparisons are strict.
double Largest(const FrameCost& cost, Part& part) {
    part = Part::Update;
    double largest = cost.updateMs;
    if (cost.physicsMs > largest) part = Part::Physics, largest = cost.physicsMs;
    if (cost.drawingMs > largest) part = Part::Drawing, largest = cost.drawingMs;
    return largest;
}

TEST(FrameCost, EachPartOfTheFrameIsCountedWhereItRuns) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*make)(engine::Scene&);
        Part part;
    };
    const Case cases[] = {
        {"FixedUpdate", [](engine::Scene& s) { s.CreateObject("o").AddComponent<BusyFixedUpdate>(); },
         Part::Physics},
        {"Update", [](engine::Scene& s) { s.CreateObject("o").AddComponent<BusyUpdate>(); }, Part::Update},
        {"LateUpdate", [](engine::Scene& s) { s.CreateObject("o").AddComponent<BusyLateUpdate>(); },
         Part::Update},
        {"a drawing system", [](engine::Scene& s) { s.System<BusyDrawing>(); }, Part::Drawing},
        {"a system filing physics at the frame's end", [](engine::Scene& s) { s.System<BusyFiling>(); },
         Part::Physics},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::SceneHarness h(0.02f);  // one fixed step a frame
        Recorder recorder;
        h.scene().SetFrameCostListener(&recorder);
        c.make(h.scene());
        h.Step(2);
        ASSERT_EQ(recorder.frames.size(), 2u);
        Part part;
        // The second frame is judged, so one-time work in the first does not count. The chosen
        // part must hold at least the full 4 ms.
        EXPECT_GE(Largest(recorder.frames[1].cost, part), kBusyMs);
        EXPECT_EQ(part, c.part);
    }
}

TEST(FrameCost, FramesCountFromOneWithTheirGameTimeAndStopWithTheListener) {
    testing_support::SceneHarness h(0.05f);
    Recorder recorder;
    h.scene().SetFrameCostListener(&recorder);
    h.scene().time().SetTimeScale(0.5f);
    h.Step(3);
    // Removed before the fourth step, so the count of three below shows that this step was not
    // reported.
    h.scene().SetFrameCostListener(nullptr);
    h.Step();
    ASSERT_EQ(recorder.frames.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(recorder.frames[i].number, i + 1);
        // 0.05 s of real time at half speed is 0.025 s a frame, giving 0.025, 0.05 and 0.075.
        EXPECT_NEAR(recorder.frames[i].gameTime, 0.025 * static_cast<double>(i + 1), 1e-6);
        const FrameCost& cost = recorder.frames[i].cost;
        EXPECT_GE(cost.updateMs, 0.0);
        EXPECT_GE(cost.physicsMs, 0.0);
        EXPECT_GE(cost.drawingMs, 0.0);
    }
}

}  // namespace
