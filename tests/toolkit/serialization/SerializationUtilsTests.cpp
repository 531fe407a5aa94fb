/*
 * Pins the text form of each supported value type, the looser forms the readers take, the errors
 * for unreadable text, and the comparison between a value in memory and one read from the store.
 * Values travel as one variant, and the type a member is declared with, passed as type
 * information, selects the reader. Many texts keep fewer digits than the value has, so the tests
 * separate what survives a round trip exactly from what merely prints the same again.
 */
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "toolkit/serialization/CodecErrors.h"
#include "toolkit/serialization/SerializationUtils.h"

namespace {

using engine::Color;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using SU = SerializationUtils;

/// The declared type a value would have as a member; nothing stands for an absent text.
const std::type_info& TypeOf(const SerializableValue& value) {
    // The variant marks an absent text with std::monostate, which is not a readable type itself.
    // Such a value has to be asked for as std::string, and the reader then returns the marker's
    // alternative.
    return std::visit(
        [](const auto& x) -> const std::type_info& {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return typeid(std::string);
            else
                return typeid(T);
        },
        value);
}

struct WriteCase {
    SerializableValue value;
    const char* text;
};

// A float is written with up to 7 significant digits and a double with up to 15. Exponent form
// starts where the whole part would need more digits than that: 9999999 stays plain and 1e7f
// becomes 1E+07, while a double changes over at 1E+15. For small numbers 0.0001 stays plain and
// 0.000015 becomes 1.5E-05.
TEST(SerializationUtils, WritesEachTypeAndReadsItsOwnTextBack) {
    // Vector parts are cut to 7 significant digits first and then printed with 7 places, so
    // 1234.5678 becomes 1234.568 and then 1234.5680000, and 1e-9 shows as zero. Color parts are
    // rounded to 3 places from the exact value, with ties going away from zero: 0.0625 gives 0.063
    // and -0.0625 gives -0.063.
    const std::vector<WriteCase> cases = {
        {std::monostate{}, "\u25C4\u2022NULL\u2022\u25BA"},
        {std::string("hello world"), "hello world"},
        {true, "True"},
        {false, "False"},
        {uint8_t{255}, "255"},
        {int8_t{-128}, "-128"},
        {char16_t{'x'}, "x"},
        {char16_t{0x00E9}, "\u00E9"},
        {char16_t{0x20AC}, "\u20AC"},
        {Decimal(150, 2), "1.50"},
        {Decimal(-3, 3), "-0.003"},
        {0.1, "0.1"},
        {250.0, "250"},
        {-3.25, "-3.25"},
        {1e15, "1E+15"},
        {1.5e-5, "1.5E-05"},
        {0.0001, "0.0001"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        // The largest doubles would round past the largest one; they are cut so that they read back.
        {std::numeric_limits<double>::max(), "1.79769313486231E+308"},
        {std::numeric_limits<double>::lowest(), "-1.79769313486231E+308"},
        {std::nextafter(std::numeric_limits<double>::max(), 0.0), "1.79769313486231E+308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        {std::numeric_limits<double>::min(), "2.2250738585072E-308"},
        {std::numeric_limits<float>::max(), "3.402823E+38"},
        {std::numeric_limits<float>::lowest(), "-3.402823E+38"},
        {std::numeric_limits<float>::denorm_min(), "1.401298E-45"},
        {1e7f, "1E+07"},
        {1.5e-5f, "1.5E-05"},
        {0.1f, "0.1"},
        {250.0f, "250"},
        {9999999.0f, "9999999"},
        {1234567.8f, "1234568"},
        {-0.0f, "-0"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
        {int32_t{-17}, "-17"},
        {uint32_t{4294967295u}, "4294967295"},
        {std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
        {std::numeric_limits<uint64_t>::max(), "18446744073709551615"},
        {int16_t{-32768}, "-32768"},
        {uint16_t{65535}, "65535"},
        {Vector2(0.1f, 2.0f), "(0.1000000, 2.0000000)"},
        {Vector3(1.0f, 0.5f, -2.0f), "(1.0000000, 0.5000000, -2.0000000)"},
        {Vector4(1234.5678f, -0.25f, 1e-9f, 0.0f), "(1234.5680000, -0.2500000, 0.0000000, 0.0000000)"},
        {Color(1, 0, 0, 1), "RGBA(1.000, 0.000, 0.000, 1.000)"},
        {Color(0.12345f, 0.5f, 1.0f, 1.0f), "RGBA(0.123, 0.500, 1.000, 1.000)"},
        // Rounded once from the exact value: 0.1235f is 0.12349999..., 0.9995f is 0.99949997...
        {Color(0.1235f, 0.9995f, 0.0625f, -0.0625f), "RGBA(0.123, 0.999, 0.063, -0.063)"},
        {Color(std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min(),
               std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity()),
         "RGBA(340282346638528859811704183484516925440.000, 0.000, NaN, -Infinity)"},
        {Vector3(std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
                 std::numeric_limits<float>::denorm_min()),
         "(340282300000000000000000000000000000000.0000000, "
         "-340282300000000000000000000000000000000.0000000, "
         "0.0000000)"},
        {Quaternion(1, 0, 0, 0), "(0.0000000, 0.0000000, 0.0000000, 1.0000000)"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SU::FromObjectToString(c.value), c.text);
        // The value read back may differ from the original because digits were dropped, so only
        // its alternative and its text are compared. Comparing texts also lets NaN through, which
        // is not equal to itself.
        const SerializableValue back = SU::FromStringToObject(TypeOf(c.value), c.text);
        EXPECT_EQ(back.index(), c.value.index());
        EXPECT_EQ(SU::FromObjectToString(back), c.text);
    }
}

// These values fit in the digits their text keeps, so reading must return an equal value and not
// just an equal text. 0xD800 is half of a surrogate pair and no character on its own, yet it has
// to survive the trip; 1e-40f lies below the normal float range.
TEST(SerializationUtils, ExactTypesReadBackEqual) {
    const std::vector<SerializableValue> values = {
        std::string("a b"),
        true,
        uint8_t{7},
        int8_t{-7},
        char16_t{0xD800},
        Decimal(150, 2),
        0.1,
        1e300,
        0.1f,
        1e-40f,
        int32_t{-17},
        uint32_t{17},
        int64_t{-1},
        uint64_t{1},
        int16_t{-2},
        uint16_t{2},
        Vector2(0.1f, 2),
        Vector3(1, 0.5f, -2),
        Vector4(1, 2, 3, 4),
        Color(0.25f, 0.5f, 0.75f, 1),
        Quaternion(1, 0, 0, 0),
    };
    for (const SerializableValue& value : values) {
        const std::string text = SU::FromObjectToString(value);
        SCOPED_TRACE(text);
        EXPECT_TRUE(SU::CompareValueWithSerializedValue(TypeOf(value), value,
                                                        SU::FromStringToObject(TypeOf(value), text)));
    }
}

TEST(SerializationUtils, ReadersAcceptTheirLenientForms) {
    struct Case {
        // Type information cannot be copied, and what typeid refers to lasts for the whole
        // program, so a reference member works here.
        const std::type_info& type;
        const char* text;
        SerializableValue expected;
    };
    // The vector reader drops one character at each end, whatever it is; the wide brackets take
    // several bytes but count as one character. Numbers beyond those needed are ignored, so a
    // Vector3 can be read from four. The color reader drops five characters, the length of
    // "RGBA(", without looking at them, which is why "xxxxx" works as well.
    const std::vector<Case> cases = {
        {typeid(std::string), "\u25C4\u2022NULL\u2022\u25BA", std::monostate{}},
        {typeid(std::string), "", std::string()},
        {typeid(bool), " true ", true},
        {typeid(bool), "FALSE", false},
        {typeid(bool), "tRuE", true},
        {typeid(int32_t), " 42\t", int32_t{42}},
        {typeid(int32_t), "+7", int32_t{7}},
        {typeid(uint32_t), "-0", uint32_t{0}},
        {typeid(int8_t), "-128", int8_t{-128}},
        {typeid(float), "1E+07", 1e7f},
        {typeid(float), "  2.5 ", 2.5f},
        {typeid(float), "+1.5", 1.5f},
        {typeid(double), "1.5E-05", 1.5e-5},
        {typeid(Decimal), "  -1.50 ", Decimal(-150, 2)},
        {typeid(Decimal), "0.00000000000000000000000000015", Decimal(2, 28)},
        {typeid(Vector3), "[1,2,3]", Vector3(1, 2, 3)},
        {typeid(Vector3), "<1, 2, 3, 4>", Vector3(1, 2, 3)},
        {typeid(Vector2), "\u3010 1 , 2 \u3011", Vector2(1, 2)},
        {typeid(Quaternion), "(0.5, 0, 0, 1)", Quaternion(1, 0.5f, 0, 0)},
        {typeid(Color), "RGBA(0.1, 0.2, 0.3, 0.4)", Color(0.1f, 0.2f, 0.3f, 0.4f)},
        {typeid(Color), "xxxxx1,2,3,4)", Color(1, 2, 3, 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const SerializableValue read = SU::FromStringToObject(c.type, c.text);
        // An assertion and not an expectation, because std::get below would throw if the
        // alternatives differed.
        ASSERT_EQ(read.index(), c.expected.index());
        if (const auto* q = std::get_if<Quaternion>(&read)) {
            const auto& e = std::get<Quaternion>(c.expected);
            // Each part must match exactly. This pins the order too: the text "(0.5, 0, 0, 1)"
            // lists x, y, z, w, while the constructor takes w first.
            EXPECT_TRUE(q->x == e.x && q->y == e.y && q->z == e.z && q->w == e.w);
        } else {
            EXPECT_TRUE(read == c.expected);
        }
    }
}

TEST(SerializationUtils, UnreadableTextsFailWithTheParsersError) {
    struct Case {
        const std::type_info& type;
        const char* text;
        bool overflow;
    };
    // The absent-text marker has a meaning for strings only; for a number, a flag or a vector it
    // is plain malformed text.
    const char* null = "\u25C4\u2022NULL\u2022\u25BA";
    // A well-formed number outside the range is an overflow, anything else a format error. So
    // 2147483648, one past the int32_t maximum, overflows, and so does -1 for an unsigned type,
    // while "12a" is malformed. For char16_t, U+1F600 needs two units and does not fit in one,
    // \xFF is not valid UTF-8, and \xC0\x80 is an overlong encoding of zero.
    const std::vector<Case> cases = {
        {typeid(int32_t), null, false},
        {typeid(int32_t), "12a", false},
        {typeid(int32_t), "", false},
        {typeid(int32_t), "-", false},
        {typeid(int32_t), "1 2", false},
        {typeid(int32_t), "2147483648", true},
        {typeid(int32_t), "-2147483649", true},
        {typeid(uint8_t), "256", true},
        {typeid(uint8_t), "-1", true},
        {typeid(int8_t), "-129", true},
        {typeid(uint64_t), "18446744073709551616", true},
        {typeid(int64_t), "99999999999999999999999", true},
        {typeid(bool), "yes", false},
        {typeid(bool), null, false},
        {typeid(char16_t), "", false},
        {typeid(char16_t), "ab", false},
        {typeid(char16_t), "\U0001F600", false},
        {typeid(char16_t), "\xFF", false},
        {typeid(char16_t), "\xC0\x80", false},
        {typeid(float), "1,5", false},
        {typeid(float), "abc", false},
        {typeid(float), "0x10", false},
        {typeid(float), "1e", false},
        {typeid(float), "+-1", false},
        {typeid(float), "1e39", true},
        {typeid(double), "1e400", true},
        {typeid(Decimal), "1e5", false},
        {typeid(Decimal), "1,000", false},
        {typeid(Decimal), ".", false},
        {typeid(Decimal), "79228162514264337593543950336", true},
        {typeid(Vector3), "(1, 2)", false},
        {typeid(Vector3), "(1, x, 3)", false},
        {typeid(Vector3), "(", false},
        {typeid(Vector3), "", false},
        {typeid(Vector2), null, false},
        {typeid(Quaternion), "(0, 0, 1)", false},
        {typeid(Color), "RGBA(1, 2)", false},
        {typeid(Color), "RGBA", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.overflow)
            EXPECT_THROW(SU::FromStringToObject(c.type, c.text), ValueOverflowError);
        else
            EXPECT_THROW(SU::FromStringToObject(c.type, c.text), ValueFormatError);
    }
}

TEST(SerializationUtils, UnsupportedTypesAreNamedInTheFailure) {
    EXPECT_FALSE(SU::IsTypeSupported(typeid(std::vector<int>)));
    EXPECT_FALSE(SU::IsTypeSupported(typeid(std::monostate)));
    EXPECT_FALSE(SU::IsTypeSupported(typeid(long double)));
    EXPECT_TRUE(SU::IsTypeSupported(typeid(Quaternion)));
    try {
        // The result is of no interest; only the exception and its wording count.
        SU::FromStringToObject(typeid(std::vector<int>), "1");
        FAIL();
    } catch (const TypeNotSupportedError& e) {
        // The readable type name is part of the message, allocator and inner space included, so
        // the expected text depends on the standard library in use.
        EXPECT_STREQ(e.what(), "Type 'std::vector<int, std::allocator<int> >' is not supported.");
    }
    // The two values are equal and of a supported type, but the declared type is checked and
    // decides.
    EXPECT_THROW(SU::CompareValueWithSerializedValue(typeid(long double), 1.0, 1.0), TypeNotSupportedError);
}

TEST(SerializationUtils, ComparesTheWayASaveRounds) {
    struct Case {
        const std::type_info& type;
        SerializableValue current;
        SerializableValue stored;
        bool equal;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN counts as equal to NaN here, otherwise a component holding one could never be in step
    // with its entry. A quaternion and its negative describe the same rotation but count as
    // different. Stored values of another alternative, such as int64_t for int32_t or an empty
    // text for an absent one, are simply unequal.
    const std::vector<Case> cases = {
        {typeid(Color), Color(0.12345f, 0.5f, 1, 1), Color(0.123f, 0.5f, 1, 1), true},
        {typeid(Color), Color(0.12345f, 0.5f, 1, 1), Color(0.124f, 0.5f, 1, 1), false},
        {typeid(Color), Color(0.1235f, 0.5f, 1, 1), Color(0.123f, 0.5f, 1, 1), true},
        {typeid(Vector3), Vector3(1, 2, 3), Vector3(1, 2, 3.000001f), true},
        {typeid(Vector3), Vector3(1, 2, 3), Vector3(1, 2, 3.0001f), false},
        {typeid(Vector2), Vector2(0.12345678f, 0), Vector2(0.1234568f, 0), true},
        {typeid(Quaternion), Quaternion(1, 0, 0, 0), Quaternion(1, 0, 0, 0), true},
        {typeid(Quaternion), Quaternion(1, 0, 0, 0), Quaternion(-1, 0, 0, 0), false},
        {typeid(int32_t), int32_t{5}, int32_t{5}, true},
        {typeid(int32_t), int32_t{5}, int32_t{6}, false},
        {typeid(int32_t), int32_t{5}, int64_t{5}, false},
        {typeid(std::string), std::monostate{}, std::monostate{}, true},
        {typeid(std::string), std::monostate{}, std::string(), false},
        {typeid(float), nan, nan, true},
        {typeid(float), 1234567.8f, 1234568.0f, false},
        {typeid(Decimal), Decimal(15, 1), Decimal(150, 2), true},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // Many cases have no short text to show, so the index identifies the failing one.
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        EXPECT_EQ(SU::CompareValueWithSerializedValue(c.type, c.current, c.stored), c.equal);
    }
    // Here it is the current value that does not have the declared type. That is an error by the
    // caller and throws, unlike a stored value of another type, which only compares as unequal.
    EXPECT_THROW(SU::CompareValueWithSerializedValue(typeid(Vector3), Vector2(1, 2), Vector3(1, 2, 0)),
                 TypeMismatchError);
}

}  // namespace
