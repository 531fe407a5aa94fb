/*
 * Checks how weighted direction pairs are summed, drawn from and blended between two difficulty
 * settings. Selection cases pass a fixed value, so the boundaries between pairs are tested without
 * chance; a separate test draws many random types and compares their shares with the weights. The
 * remaining tests write the pair list and the cached sum directly, or blend two lists by position
 * and look at the pairs that come out. Both tables of cases feed parameterized tests, whose names
 * come from each case's name.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/bot/DirectionSettings.h"

namespace {

using enum AIDirectionType;

struct SelectionCase {
    const char* name;
    // Order matters: the value is matched against the first weight, and what is left of it against
    // the next.
    std::vector<ProbabilityPair> pairs;
    float value;
    AIDirectionType expected;
};
// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the same
// namespace as the struct; a failure then shows the case's name instead of raw bytes.
void PrintTo(const SelectionCase& c, std::ostream* os) {
    *os << c.name;
}

class DirectionSelection : public testing::TestWithParam<SelectionCase> {};

TEST_P(DirectionSelection, WalksThePairsInOrder) {
    const DirectionSettings settings{GetParam().pairs};
    EXPECT_EQ(settings.GetSelectionType(GetParam().value), GetParam().expected);
}

// Splits the values into [0, 2) for MainPlayer and [2, 3) for Bricks; 3 and above match no pair.
const std::vector<ProbabilityPair> kPlayerThenBricks{{MainPlayer, 2.0f}, {Bricks, 1.0f}};

// The names become test name suffixes, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Weights, DirectionSelection,
    testing::Values(SelectionCase{"ZeroPicksTheFirst", kPlayerThenBricks, 0.0f, MainPlayer},
                    SelectionCase{"JustBelowTheFirstWeight", kPlayerThenBricks, 1.999f, MainPlayer},
                    // 2 is not below 2; what is left, 0, is below 1.
                    SelectionCase{"TheFirstWeightItselfPicksTheNext", kPlayerThenBricks, 2.0f, Bricks},
                    SelectionCase{"JustBelowTheSum", kPlayerThenBricks, 2.999f, Bricks},
                    SelectionCase{"TheSumItselfIsRandom", kPlayerThenBricks, 3.0f, Randrom},
                    SelectionCase{"ZeroWeightIsNeverChosen", {{Basket, 0.0f}, {Bricks, 1.0f}}, 0.0f, Bricks},
                    SelectionCase{"AllWeightsZeroIsRandom", {{Basket, 0.0f}, {Bricks, 0.0f}}, 0.0f, Randrom},
                    SelectionCase{"EmptyListIsRandom", {}, 0.0f, Randrom}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DirectionSettings, SumIsCachedOnceReadAndAZeroSumIsReadAgain) {
    DirectionSettings settings{{{Basket, 0.0f}}};
    EXPECT_EQ(settings.Sum(), 0.0f);
    settings._probabilityPairs.push_back({Bricks, 1.5f});
    EXPECT_EQ(settings.Sum(), 1.5f) << "a sum of 0 counts as not computed";
    settings._probabilityPairs.push_back({MainPlayer, 1.0f});
    EXPECT_EQ(settings.Sum(), 1.5f) << "a computed sum stays until it is cleared";
    // Zero marks the sum as not computed, so the next read adds up all three pairs: 0 + 1.5 + 1 =
    // 2.5.
    settings._sum = 0.0f;
    EXPECT_EQ(settings.Sum(), 2.5f);
}

TEST(DirectionSettings, RandomDrawsFollowTheWeights) {
    // A fixed seed makes the draws repeatable, so the tolerances below can't fail now and then by
    // chance.
    engine::Random::Seed(11);
    const DirectionSettings settings{{{Randrom, 0.0f}, {Basket, 1.0f}, {Bricks, 3.0f}}};
    std::map<AIDirectionType, int> drawn;
    constexpr int kDraws = 8000;
    for (int i = 0; i < kDraws; ++i) ++drawn[settings.GetRandomType()];
    EXPECT_EQ(drawn[Randrom], 0);
    // With 8000 draws the standard deviation of a share is about 0.005, so 0.02 leaves roughly
    // four of them.
    EXPECT_NEAR(drawn[Basket] / double(kDraws), 0.25, 0.02);
    EXPECT_NEAR(drawn[Bricks] / double(kDraws), 0.75, 0.02);
}

struct LerpCase {
    const char* name;
    float t;
    // Needs one weight for each of the two blended pairs, in list order, since the test reads
    // indexes 0 and 1.
    std::vector<float> expected;
};
void PrintTo(const LerpCase& c, std::ostream* os) {
    *os << c.name;
}

class DirectionLerp : public testing::TestWithParam<LerpCase> {};

// Easy: all on a random throw; hard: all on the basket.
TEST_P(DirectionLerp, InterpolatesEachPairByPosition) {
    const DirectionSettings easy{{{Randrom, 1.0f}, {Basket, 0.0f}}};
    const DirectionSettings hard{{{Randrom, 0.0f}, {Basket, 1.0f}}};
    const std::optional<DirectionSettings> mixed = DirectionSettings::Lerp(easy, hard, GetParam().t);
    // Must be an ASSERT: it leaves the test before an empty optional is dereferenced.
    ASSERT_TRUE(mixed);
    ASSERT_EQ(mixed->_probabilityPairs.size(), 2u);
    EXPECT_EQ(mixed->_probabilityPairs[0].type, Randrom);
    EXPECT_EQ(mixed->_probabilityPairs[1].type, Basket);
    EXPECT_EQ(mixed->_probabilityPairs[0].probability, GetParam().expected[0]);
    EXPECT_EQ(mixed->_probabilityPairs[1].probability, GetParam().expected[1]);
    EXPECT_EQ(mixed->_sum, 0.0f) << "a fresh record computes its sum on first use";
    EXPECT_EQ(mixed->Sum(), 1.0f);
}

// The last two cases pin the clamping of t. Unclamped, 1.7 would give weights of -0.7 and 1.7,
// which still add up to 1, so the sum check alone would miss it.
INSTANTIATE_TEST_SUITE_P(Difficulties, DirectionLerp,
                         testing::Values(LerpCase{"Easy", 0.0f, {1.0f, 0.0f}},
                                         LerpCase{"Halfway", 0.5f, {0.5f, 0.5f}},
                                         LerpCase{"Hard", 1.0f, {0.0f, 1.0f}},
                                         LerpCase{"AboveOneIsHard", 1.7f, {0.0f, 1.0f}},
                                         LerpCase{"BelowZeroIsEasy", -0.3f, {1.0f, 0.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DirectionSettings, LerpKeepsTheFirstListsKindsAndIgnoresTheSecondsExtraPairs) {
    const DirectionSettings easy{{{Randrom, 2.0f}, {Basket, 0.0f}}};
    const DirectionSettings hard{{{Bricks, 4.0f}, {MainPlayer, 2.0f}, {AlmostBasket, 9.0f}}};
    const std::optional<DirectionSettings> mixed = DirectionSettings::Lerp(easy, hard, 0.5f);
    ASSERT_TRUE(mixed);
    ASSERT_EQ(mixed->_probabilityPairs.size(), 2u);
    EXPECT_EQ(mixed->_probabilityPairs[0].type, Randrom);
    // Pairs meet by index, not by kind: halfway from 2 to the 4 of Bricks is 3, and below, halfway
    // from 0 to the 2 of MainPlayer is 1.
    EXPECT_EQ(mixed->_probabilityPairs[0].probability, 3.0f);
    EXPECT_EQ(mixed->_probabilityPairs[1].type, Basket);
    EXPECT_EQ(mixed->_probabilityPairs[1].probability, 1.0f);
}

TEST(DirectionSettings, LerpToAShorterListFails) {
    const DirectionSettings easy{{{Randrom, 1.0f}, {Basket, 1.0f}}};
    const DirectionSettings hard{{{Randrom, 1.0f}}};
    EXPECT_FALSE(DirectionSettings::Lerp(easy, hard, 0.5f));
    // Swapped, the one-pair list comes first and finds a partner for its only pair, so the extra
    // pair does no harm.
    EXPECT_TRUE(DirectionSettings::Lerp(hard, easy, 0.5f));
}

}  // namespace
