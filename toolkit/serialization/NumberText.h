#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "toolkit/serialization/CodecErrors.h"

// Culture-independent number texts: '.' as the point, '-' as the minus sign, never any grouping,
// whatever locale the process runs under.
namespace toolkit {

/// General form: rounded to significantDigits, no trailing zeros, no point when nothing follows
/// it (0.1, 250, -3.25); exponent form with a capital E, a sign and at least two digits (1.5E-05,
/// 1E+07) when the decimal exponent is below -4 or at least significantDigits.
/// NaN and the infinities are "NaN", "Infinity" and "-Infinity". Every text it makes reads back: the
/// few largest doubles, which would round past the largest one, are cut instead.
std::string FormatGeneral(double value, int significantDigits);

/// Fixed-point form with exactly `decimals` digits after the point, from the value first rounded
/// to significantDigits (1234.5678 with 7 and 7 gives 1234.5680000); halves round away from zero.
std::string FormatFixed(double value, int significantDigits, int decimals);
/// Fixed-point form rounded once, from the exact value, to `decimals` digits after the point
/// (0.1235f, which is 0.12349999..., gives 0.123 with 3); halves round away from zero.
std::string FormatFixedExact(double value, int decimals);

/// The exact decimal digits of the whole part of |value| ("1130" for 1130.9); value must be finite.
std::string ExactWholeDigits(double value);

/// Reads a float text: surrounding white space and a leading '+' allowed, exponent allowed, NaN
/// and infinities by name. A malformed text fails with ValueFormatError, one beyond the type's
/// range with ValueOverflowError.
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);

/// "True" or "False" in any letter case, surrounding white space allowed.
bool ParseBoolean(std::string_view text);

/// Sign and digits of a whole-number text, before the range check of its type.
struct WholeNumberText {
    bool negative = false;
    uint64_t magnitude = 0;
};
/// Surrounding white space and one leading sign allowed, then decimal digits only. Fails with
/// ValueFormatError, or ValueOverflowError when the digits exceed 64 bits.
WholeNumberText ReadWholeNumber(std::string_view text, std::string_view typeName);

[[noreturn]] void ThrowOverflow(std::string_view text, std::string_view typeName);

/// Reads a decimal integer of type Int. "-0" reads as 0 for unsigned types too.
template <std::integral Int>
Int ParseInteger(std::string_view text, std::string_view typeName) {
    const WholeNumberText number = ReadWholeNumber(text, typeName);
    constexpr uint64_t max = static_cast<uint64_t>(std::numeric_limits<Int>::max());
    if (!number.negative) {
        if (number.magnitude > max) ThrowOverflow(text, typeName);
        return static_cast<Int>(number.magnitude);
    }
    if (number.magnitude == 0) return 0;
    if constexpr (std::is_unsigned_v<Int>) {
        ThrowOverflow(text, typeName);
    } else {
        if (number.magnitude > max + 1) ThrowOverflow(text, typeName);
        return static_cast<Int>(-static_cast<int64_t>(number.magnitude - 1) - 1);
    }
}

/// The text without the white space (space, tab, line breaks) around it, as number readers allow.
std::string_view TrimWhiteSpace(std::string_view text);

/// The text quoted for an error message, shortened when long.
std::string QuoteForMessage(std::string_view text);

}  // namespace toolkit
