/*
 * Pins down the integer arithmetic behind coins: products round halves to even, and results stop
 * at the ends of the int range instead of overflowing. The level-up bonus and the earnings header
 * are then checked for the same rounding.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "game/economy/CoinMath.h"
#include "game/economy/CoinPerLevelUp.h"
#include "game/economy/LevelEarningsUpgradeHandler.h"

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

struct Product {
    const char* name;
    int coins;
    float multiplier;
    int expected;
};
// Makes a failing case print its name instead of its bytes.
void PrintTo(const Product& c, std::ostream* os) {
    *os << c.name;
}

class CoinProduct : public ::testing::TestWithParam<Product> {};

// Rounding a tie goes to the even neighbour, so 7.5 becomes 8 but 4.5 becomes 4. Converting NaN or
// an out-of-range float to int is undefined in C++, so those inputs must be dealt with before the
// conversion.
TEST_P(CoinProduct, RoundsHalvesToEvenAndSaturates) {
    const Product& p = GetParam();
    EXPECT_EQ(CoinMath::Multiply(p.coins, p.multiplier), p.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Coins, CoinProduct,
    ::testing::Values(Product{"SevenAndAHalfToEight", 5, 1.5f, 8}, Product{"FourAndAHalfToFour", 3, 1.5f, 4},
                      Product{"SeventyAtAQuarterMoreTo88", 70, 1.25f, 88},
                      Product{"JustAboveAHalfRoundsUp", 7, 1.5f + 1e-6f, 11},
                      Product{"NothingTimesAnything", 0, 7.0f, 0},
                      Product{"NegativeHalvesToEven", -5, 0.5f, -2},
                      Product{"ATopBalanceDoubledStaysAtTheTop", kMax, 2.0f, kMax},
                      Product{"ATopBalanceNegatedStopsAtTheBottom", kMax, -2.0f, kMin},
                      Product{"NaNPaysNothing", 40, std::nanf(""), 0},
                      Product{"InfinityStaysAtTheTop", 1, std::numeric_limits<float>::infinity(), kMax}),
    [](const ::testing::TestParamInfo<Product>& info) { return std::string(info.param.name); });

TEST(CoinMath, SumsStopAtTheEndsOfTheRange) {
    EXPECT_EQ(CoinMath::Add(kMax - 10, 100), kMax);
    EXPECT_EQ(CoinMath::Add(kMin + 10, -100), kMin);
    // Operands of opposite sign cannot overflow, so this sum must come out exact.
    EXPECT_EQ(CoinMath::Add(kMax, kMin), -1);
    // The argument is widened before adding 1, since the sum would already overflow as an int.
    EXPECT_EQ(CoinMath::Saturate(int64_t{kMax} + 1), kMax);
}

TEST(CoinPerLevelUp, TheBonusIsTheBaseTimesTheMultiplierAndStartsAtTheBase) {
    CoinPerLevelUp bonus;
    bonus._baseCoinAmount = 70;
    // Called by hand because no scene is there to run it.
    bonus.Awake();
    EXPECT_EQ(bonus.CoinAmount(), 70);
    EXPECT_EQ(bonus.PlayedCoinAmount(), 70) << "before any level start, the bonus in force";
    bonus.SetMultiplier(1.25f);
    // 70 times 1.25 is 87.5, a tie that goes to 88.
    EXPECT_EQ(bonus.CoinAmount(), 88);
    bonus.SetMultiplier(1.0f);
    EXPECT_EQ(bonus.CoinAmount(), 70) << "always from the base, never compounded";
}

TEST(LevelEarningsUpgradeHandler, HeaderShowsThePercentRoundedHalvesToEven) {
    EXPECT_EQ(LevelEarningsUpgradeHandler::Header(1.0f), "100% Earnings");
    EXPECT_EQ(LevelEarningsUpgradeHandler::Header(1.25f), "125% Earnings");
    // 1.125 and 1.375 are exact in binary, so 112.5 and 137.5 are true ties: one goes down to 112,
    // the other up to 138.
    EXPECT_EQ(LevelEarningsUpgradeHandler::Header(1.125f), "112% Earnings");
    EXPECT_EQ(LevelEarningsUpgradeHandler::Header(1.375f), "138% Earnings");
    EXPECT_EQ(LevelEarningsUpgradeHandler::Header(2.0f), "200% Earnings");
}

}  // namespace
