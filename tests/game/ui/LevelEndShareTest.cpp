/*
 * Checks the player's share of the bricks at the end of a level and the whole percent shown for
 * it. A table covers solo levels, zero counts and the minimum share, and a sweep compares the
 * percent with integer arithmetic for a wide range of counts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/ui/LevelEndPanel.h"

namespace {

struct ShareCase {
    const char* name;
    int player;
    int bot;
    float minimum;
    bool hasBot;
    float share;
    int percent;
};
void PrintTo(const ShareCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelEndShare : public ::testing::TestWithParam<ShareCase> {};

TEST_P(LevelEndShare, IsDefinedClampedAndReadsAsWholePercents) {
    const ShareCase& c = GetParam();
    const float share = LevelEndPanel::Share(c.player, c.bot, c.minimum, c.hasBot);
    // With both counts zero, a plain player / (player + bot) would be 0 / 0, which is NaN; the
    // table expects 1 without a bot and 0.5 with one.
    ASSERT_FALSE(std::isnan(share));
    EXPECT_NEAR(share, c.share, 1e-6f);
    EXPECT_EQ(LevelEndPanel::Percent(share), c.percent);
}

// The minimum also caps the leader: 60 against 0 would be 1, but the bot keeps 0.158, leaving
// 0.842, read as 84.
INSTANTIATE_TEST_SUITE_P(
    LevelEndPanel, LevelEndShare,
    ::testing::Values(ShareCase{"SoloLevelAllBricksThePlayers", 80, 0, 0.0f, false, 1.0f, 100},
                      ShareCase{"EvenBricksHalfEach", 40, 40, 0.158f, true, 0.5f, 50},
                      ShareCase{"BotKnockedNoneTheMinimumHoldsItsBar", 60, 0, 0.158f, true, 0.842f, 84},
                      ShareCase{"PlayerKnockedNoneNoMinimum", 0, 30, 0.0f, true, 0.0f, 0},
                      ShareCase{"BasketsAloneOnASoloLevel", 0, 0, 0.0f, false, 1.0f, 100},
                      ShareCase{"BasketsAloneAgainstTheBot", 0, 0, 0.158f, true, 0.5f, 50},
                      ShareCase{"TwentyNineOfAHundred", 29, 71, 0.0f, true, 0.29f, 29},
                      ShareCase{"AThird", 1, 2, 0.0f, true, 1.0f / 3.0f, 33}),
    [](const ::testing::TestParamInfo<ShareCase>& info) { return std::string(info.param.name); });

// The player's label reads the whole percent of the exact share, never one below it from rounding.
TEST(LevelEndPanel, PercentIsTheFloorOfTheExactShareForEveryCount) {
    for (int p = 0; p <= 300; ++p)
        for (int b = 0; b <= 300; ++b) {
            if (p + b == 0) continue;
            // Integer division gives the exact floor. As a float, 29 / 100 lies slightly below
            // 0.29, so truncating its product with 100 could show 28.
            ASSERT_EQ(LevelEndPanel::Percent(LevelEndPanel::Share(p, b, 0.0f, true)), 100 * p / (p + b))
                << p << " against " << b;
        }
}

}  // namespace
