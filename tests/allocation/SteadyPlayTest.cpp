#include <gtest/gtest.h>

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <string>

#include "AllocationCount.h"
#include "AutoplayRun.h"
#include "engine/core/BlockPool.h"
#include "engine/physics/BulletWorld.h"
#include "game/player/PlayerDemolishScoreManager.h"

namespace {

using autoplay_run::kStep;

struct Play {
    const char* name;
    bool preparing;  // every frame prepared for drawing, as a window's is
};
void PrintTo(const Play& play, std::ostream* os) {
    *os << play.name;
}

class SteadyPlay : public testing::TestWithParam<Play> {};

// The autopilot's duel on a wall of 64 × 64 bricks (the largest a level may have) takes nothing from the heap
// in its second minute: blasts, loose bricks, sparks, flyers, throws, hits and sounds reuse what the first
// minute made. The first minute may still allocate now and then, each time more play at once than ever
// before (one more flyer in the air, a longer list); what allocates per throw, hit or blast shows in the
// second. The frames that did allocate are counted, the first of them named with its count.
TEST_P(SteadyPlay, TakesNothingFromTheHeapInTheSecondMinute) {
    constexpr int kSide = 64, kFirstMinute = 60 * 60, kSecondMinute = 2 * 60 * 60;
    autoplay_run::Run run(autoplay_run::SquareWall(kSide), 0, GetParam().preparing);
    for (int frame = 0; frame < kFirstMinute; ++frame) run.scene.Tick(kStep);
    const auto bricksDown = [&run] {
        return run.refs.playerBricks->GetDemolishedBrickCount() +
               run.refs.botBricks->GetDemolishedBrickCount();
    };
    const int bricksBefore = bricksDown();
    uint64_t total = 0;
    int frames = 0;
    std::string first;
    for (int frame = kFirstMinute; frame < kSecondMinute; ++frame) {
        const uint64_t before = allocation_count::Total();
        run.scene.Tick(kStep);
        const uint64_t made = allocation_count::Total() - before;
        if (made == 0) continue;
        total += made;
        if (frames++ == 0) first = "frame " + std::to_string(frame) + ": " + std::to_string(made);
    }
    EXPECT_EQ(total, 0u) << frames << " frames allocated; the first, " << first;
    EXPECT_GT(bricksDown(), bricksBefore + 20) << "blasts went on";
}

// What Bullet takes from the heap (its tree's nodes, its pairs, its arrays) reaches it through the counted
// operator new, by way of the block pool the first world routes it onto, so the count above sees Bullet too.
TEST(BulletAllocations, ReachTheHeapThroughTheCountedOperatorNew) {
    engine::BulletWorld world(nullptr);
    const uint64_t before = allocation_count::Total();
    void* block = btAlignedAlloc(4 * engine::block_pool::kLargest, 16);
    EXPECT_EQ(allocation_count::Total() - before, 1u);
    btAlignedFree(block);
}

const Play kPlays[] = {
    {"Headless", false},
    {"PreparedForDrawing", true},
};
INSTANTIATE_TEST_SUITE_P(Walls, SteadyPlay, testing::ValuesIn(kPlays),
                         [](const testing::TestParamInfo<Play>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
