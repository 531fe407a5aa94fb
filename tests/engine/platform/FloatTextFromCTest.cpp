#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/platform/FloatTextFromC.h"

// The browser's conversions, made by the C library, held to what std::to_chars and std::from_chars
// give on the desktop: the saves, the level files and the settings read and write the same text on
// both.
namespace {

namespace c_text = engine::c_library_float_text;

std::string StandardText(double value) {
    char buffer[1024];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr};
}
std::string StandardText(double value, std::chars_format format, int precision) {
    char buffer[1024];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value, format, precision).ptr};
}

// Values whose text is easy to get wrong: a tie between the fixed and the scientific form, the
// digits where the shortest form changes length, subnormals, the ends of the range, a negative zero.
const std::vector<double> kAwkward = {
    0.0,
    -0.0,
    1.0,
    -1.0,
    0.1,
    0.3,
    2.0 / 3.0,
    100.0,
    1e15,
    1e16,
    1e17,
    1e21,
    1e22,
    1e23,
    123456789012345678.0,
    0.001,
    0.0001,
    1e-5,
    5e-324,
    2.2250738585072014e-308,
    std::numeric_limits<double>::max(),
    -std::numeric_limits<double>::min(),
    9007199254740993.0,
    0.5,
    1.25,
    2.5,
    1234.5678,
    -0.046875,
    3.4028234663852886e38,
    1.1754943508222875e-38,
    std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(),
    std::numeric_limits<double>::quiet_NaN(),
    -std::numeric_limits<double>::quiet_NaN(),
};

// Seeded random bit patterns: every exponent, subnormals and specials as often as they come.
std::vector<double> RandomDoubles() {
    std::mt19937_64 bits(20270105);
    std::vector<double> values(20000);
    for (double& value : values) value = std::bit_cast<double>(bits());
    return values;
}

TEST(CLibraryFloatText, WritesWhatTheStandardLibraryWrites) {
    std::vector<double> values = kAwkward;
    const std::vector<double> random = RandomDoubles();
    values.insert(values.end(), random.begin(), random.end());
    for (double value : values) {
        SCOPED_TRACE(StandardText(value, std::chars_format::scientific, 17));
        ASSERT_EQ(c_text::ShortestText(value), StandardText(value));
    }
    for (double value : kAwkward)
        for (int precision : {0, 1, 2, 6, 16, 17, 20}) {
            SCOPED_TRACE(StandardText(value) + " at precision " + std::to_string(precision));
            EXPECT_EQ(c_text::ScientificText(value, precision),
                      StandardText(value, std::chars_format::scientific, precision));
            EXPECT_EQ(c_text::FixedText(value, precision),
                      StandardText(value, std::chars_format::fixed, precision));
        }
}

// One text read by both, as double and as float: the same error, the same stop, the same value.
template <class Float>
void ExpectReadAlike(const std::string& text) {
    SCOPED_TRACE("\"" + text + "\" as " + (sizeof(Float) == 4 ? "float" : "double"));
    const char* first = text.data();
    const char* last = first + text.size();
    Float standard = Float(-7), ours = Float(-7);  // what a refused or out-of-range text leaves alone
    const std::from_chars_result want = std::from_chars(first, last, standard);
    const std::from_chars_result got = c_text::ParseFloatChars(first, last, ours);
    EXPECT_EQ(got.ec, want.ec);
    EXPECT_EQ(got.ptr - first, want.ptr - first);
    if (std::isnan(standard)) {
        EXPECT_TRUE(std::isnan(ours));
    } else {
        using Bits = std::conditional_t<sizeof(Float) == 4, uint32_t, uint64_t>;
        EXPECT_EQ(std::bit_cast<Bits>(ours), std::bit_cast<Bits>(standard));  // -0 apart from 0
    }
}

TEST(CLibraryFloatText, ReadsWhatTheStandardLibraryReadsAndRefusesTheRest) {
    const std::vector<std::string> texts = {
        // numbers, with what follows them left unread
        "1.5", "-0", "0.1", ".5", "5.", "1e5", "1E-5", "-2.5e+3", "1e", "1e+", "3.14abc", "12 34",
        "0.30000000000000004", "9007199254740993", "2.2250738585072011e-308", "4.9e-324", "1e-320", "3e-324",
        "1e-40", "340282356779733661637539395458142568448", "1e38",
        // the words
        "inf", "-INF", "infinity", "infinit", "nan", "-nan", "NaN(123)",
        // what strtod takes and from_chars does not
        "+1", " 1", "\t1", "\n1", "-+1", "- 1", "--1", "0x10", "-0x1p3", "0X1", "0x",
        // nothing to read
        "", "-", ".", "e5", "abc",
        // out of range
        "1e400", "-1e400", "1e-400", "2e-324", "1e-50"};
    for (const std::string& text : texts) {
        ExpectReadAlike<double>(text);
        ExpectReadAlike<float>(text);
    }
}

}  // namespace
