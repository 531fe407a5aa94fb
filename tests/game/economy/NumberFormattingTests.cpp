/*
 * Pins the exact texts and edge results of the economy's number helpers, all of them called as
 * plain functions with no scene behind them. Short forms come from LongInt, which cuts digits off,
 * and from NumberUtils, which rounds, so the two disagree on purpose for the same value. The table
 * tests walk a list of Case rows and compare strings character by character. The rest fix what
 * happens on empty lists, NaN, infinities and values outside a range.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/economy/LongInt.h"
#include "game/economy/LongMax.h"
#include "game/economy/NumberUtils.h"
#include "toolkit/serialization/CodecErrors.h"

namespace {

using TessikGames::Tools::Extensions::NumberUtils;

// The expected text doubles as the trace label, so a failing row names itself.
struct Case {
    double value;
    const char* text;
};

TEST(LongInt, MinifyDoubleKeepsThreeTruncatedDigits) {
    const std::vector<Case> cases = {
        {0, "0"},
        {7, "7"},
        {42, "42"},
        {999, "999"},
        {1000, "1.00K"},
        {1050, "1.05K"},
        {1130, "1.13K"},
        {1999, "1.99K"},
        {4100, "4.10K"},
        {10000, "10.0K"},
        {12345, "12.3K"},
        {123456, "123K"},
        {999999, "999K"},
        {1000000, "1.00M"},
        {2147483647, "2.14B"},
        {1e12, "1.00T"},
        {1e15, "1.00Q"},
        {999999999999999, "999T"},
        {1e18, "1.00aa"},
        {1e93, "1.00zz"},
        {1e96, "1.00??"},
        {1e99, "999??"},  // the double nearest 10^99 lies just below it: the digits are the exact ones
        {std::numeric_limits<double>::max(), "179??"},
        {1130.9, "1.13K"},
        {-5, "-5"},
        {-1234.5, "-1234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LongInt::MinifyDouble(c.value), c.text);
    }
}

TEST(LongInt, SuffixTableHasEveryMagnitude) {
    // Must stop the test on failure, since index 32 is read below. An index is a power of 1000:
    // "aa" at 6 belongs to 1e18.
    ASSERT_EQ(LongInt::ShortNumbers.size(), 33u);
    EXPECT_EQ(LongInt::ShortNumbers[0], "");
    EXPECT_EQ(LongInt::ShortNumbers[5], "Q");
    EXPECT_EQ(LongInt::ShortNumbers[6], "aa");
    EXPECT_EQ(LongInt::ShortNumbers[31], "zz");
    EXPECT_EQ(LongInt::ShortNumbers[32], "??");
}

TEST(LongInt, OtherForms) {
    EXPECT_EQ(LongInt::MinifyDoubleDollar(1234), "$1.23K");
    // Three decimals are kept and cut, not rounded: 1234567 gives 1.234M.
    const std::vector<Case> sixDigits = {
        {999, "999"}, {1000, "1.000K"}, {123456, "123.456K"}, {1234567, "1.234M"}, {1000001, "1.000M"},
    };
    for (const Case& c : sixDigits) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LongInt::Minify6DigitsDouble(c.value), c.text);
    }
    EXPECT_EQ(LongInt::MinifyDouble(std::numeric_limits<double>::infinity()), "Infinity");
    EXPECT_EQ(LongInt::MinifyDouble(std::nan("")), "NaN");
}

TEST(LongMax, MaximaAndTheirEmptyDefaults) {
    EXPECT_EQ(LongMax::Max(std::vector<int64_t>{}), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(LongMax::Max(std::vector<int64_t>{3, -9, 12, 4}), 12);
    // The empty default is the lowest finite double, not minus infinity.
    EXPECT_EQ(LongMax::Max(std::vector<double>{}), -1.7976931348623157e308);
    EXPECT_EQ(LongMax::Max(std::vector<double>{-2.5, -1.5}), -1.5);
    // A NaN wins even with a larger number after it; a bare greater-than scan would pass over it.
    EXPECT_TRUE(std::isnan(LongMax::Max(std::vector<double>{1.0, std::nan(""), 5.0})));
}

TEST(NumberUtils, TextsAreCultureIndependent) {
    EXPECT_EQ(NumberUtils::DToStr(0.1), "0.10000000000000001");
    EXPECT_EQ(NumberUtils::DToStr(250), "250");
    // Seventeen significant digits are enough to get the identical double back, hence the exact
    // comparison.
    EXPECT_EQ(NumberUtils::StrToD(NumberUtils::DToStr(0.1)), 0.1);
    EXPECT_EQ(NumberUtils::StrToD(""), 0.0);
    EXPECT_EQ(NumberUtils::StrToD(" -2.5 "), -2.5);
    EXPECT_THROW(NumberUtils::StrToD("2,5"), ValueFormatError);

    // The form is picked from the unrounded value: 999999.5 is below a million, so it is grouped
    // and then rounds up to 1,000,000. A result that rounds to zero drops its minus sign.
    const std::vector<Case> minified = {
        {0, "0"},
        {999, "999"},
        {1234, "1,234"},
        {999999, "999,999"},
        {999999.5, "1,000,000"},
        {1000000, "1.00M"},
        {-1234.5, "-1,235"},
        {-0.4, "0"},
    };
    for (const Case& c : minified) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumberUtils::DToStrMinified(c.value), c.text);
    }
}

TEST(NumberUtils, Guards) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(NumberUtils::Capture(inf), std::numeric_limits<double>::max());
    EXPECT_EQ(NumberUtils::Capture(-inf), std::numeric_limits<double>::max());
    EXPECT_EQ(NumberUtils::Capture(-3), -3);
    EXPECT_TRUE(NumberUtils::IsInfinity(-inf));
    EXPECT_FALSE(NumberUtils::IsInfinity(std::nan("")));
    EXPECT_EQ(NumberUtils::Clamp(-1, 0, 10), 0);
    EXPECT_EQ(NumberUtils::Clamp(11, 0, 10), 10);
    EXPECT_EQ(NumberUtils::Remap(5, 0, 10, 100, 200), 150);
    // Remap does not clamp: 20 is twice the input range, so the result is 100 + 2 × 100.
    EXPECT_EQ(NumberUtils::Remap(20, 0, 10, 100, 200), 300);
}

}  // namespace
