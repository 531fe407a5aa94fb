/*
 * Pins how decimal text is read, rounded, printed, compared and refused. A decimal here is a whole
 * number with a count of decimal places, so 150 with 2 places prints as 1.50.
 */
#include <vector>

#include <gtest/gtest.h>

#include "toolkit/serialization/CodecErrors.h"
#include "toolkit/serialization/Decimal.h"

namespace {

TEST(Decimal, KeepsTheDigitsItReads) {
    struct Case {
        const char* text;
        const char* printed;
    };
    // In the last case 28 places would need 79228162514264337593543950336, one more than 96 bits
    // can hold, so another place is dropped and 27 remain.
    const std::vector<Case> cases = {
        {"1.50", "1.50"},
        {"  +12.000 ", "12.000"},
        {"-0", "0"},
        {"-0.003", "-0.003"},
        {".5", "0.5"},
        {"79228162514264337593543950335", "79228162514264337593543950335"},
        // Past 28 places, or past 96 bits, the last place kept is rounded.
        {"0.00000000000000000000000000015", "0.0000000000000000000000000002"},
        {"7.92281625142643375935439503359", "7.922816251426433759354395034"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Decimal::Parse(c.text).ToString(), c.printed);
    }
}

TEST(Decimal, ComparesByValue) {
    // 1.5 and 1.50 are equal although they print differently.
    EXPECT_EQ(Decimal(15, 1), Decimal(150, 2));
    EXPECT_EQ(Decimal(0, 3), Decimal::Parse("-0.0"));
    EXPECT_NE(Decimal(15, 1), Decimal(-15, 1));
    EXPECT_NE(Decimal(15, 1), Decimal(151, 2));
    EXPECT_EQ(Decimal(-3, 3).ToString(), "-0.003");
}

TEST(Decimal, RejectsWhatItCannotHold) {
    EXPECT_THROW(Decimal::Parse("79228162514264337593543950336"), ValueOverflowError);
    // Rounding off the .9 carries the number past the limit, and no decimal place is left to give
    // up.
    EXPECT_THROW(Decimal::Parse("79228162514264337593543950335.9"), ValueOverflowError);
    for (const char* text : {"", "-", "1e3", "1.2.3", "1 2", "0x1"})
        EXPECT_THROW(Decimal::Parse(text), ValueFormatError) << text;
}

}  // namespace
