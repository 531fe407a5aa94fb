/*
 * Turns floating-point values into text and reads floats, booleans and whole numbers back from
 * text. Formatting first splits a value into a sign, decimal digits and an exponent, and then lays
 * those digits out as text, so rounding is done on decimal digits rather than by more
 * floating-point arithmetic. NaN and the infinities are answered by name before that split.
 * Parsing trims white space first, and its errors quote the text as it was passed in:
 * ValueFormatError for malformed text, ValueOverflowError for a number out of range.
 */
#include "toolkit/serialization/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "engine/platform/FloatText.h"

namespace toolkit {
namespace {

/// value = 0.d1d2d3... × 10^(exponent + 1).
struct SignificantDigits {
    // The sign is held apart so that rounding and padding can work on bare digits.
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

/// Splits a text of std::chars_format::scientific into sign, digits and exponent.
SignificantDigits FromScientific(std::string_view text) {
    // "-1.25e-03" becomes negative, digits "125" and exponent -3. The text must contain an 'e',
    // which is why NaN and infinity must not get here.
    SignificantDigits out;
    if (text.front() == '-') {
        out.negative = true;
        text.remove_prefix(1);
    }
    const size_t e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.') out.digits += c;
    std::string_view exponent = text.substr(e + 1);
    // std::from_chars does not accept a leading plus sign.
    if (exponent.front() == '+') exponent.remove_prefix(1);
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), out.exponent);
    return out;
}

SignificantDigits RoundToSignificant(double value, int count) {
    // One digit stands before the point, so count digits need count - 1 decimals.
    return FromScientific(engine::ScientificText(value, count - 1));
}

/// Every digit of the value's exact binary value, without trailing zeros.
SignificantDigits ExactDigits(double value) {
    constexpr int kMostDigits = 767;  // of any double, the smallest denormals included
    SignificantDigits out = FromScientific(engine::ScientificText(value, kMostDigits - 1));
    while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
    return out;
}

/// Whether the digits, read back as a double, stay finite.
bool ReadsBackFinite(const SignificantDigits& d) {
    // Writes the digits as a whole number and shifts the exponent to match: "125" with exponent 2
    // becomes "125e0". The sign is left out because it has no effect on the range.
    const std::string text =
        d.digits + "e" + std::to_string(d.exponent - static_cast<int>(d.digits.size()) + 1);
    double value = 0.0;
    return engine::ParseFloatChars(text.data(), text.data() + text.size(), value).ec == std::errc();
}

const char* SpecialName(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return nullptr;
}

/// Adds one to a string of decimal digits.
void Increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    // Reached when all digits were nines, as in "99" to "100", or when the string was empty, which
    // gives "1". FixedFromDigits relies on the empty case to round 0.6 up to 1.
    digits.insert(digits.begin(), '1');
}

/// The fixed-point text of the digits with exactly `decimals` digits after the point; halves round
/// away from zero.
std::string FixedFromDigits(const SignificantDigits& d, int decimals) {
    // The digits of round(value × 10^decimals): how many of the digits land before the cut.
    const int count = static_cast<int>(d.digits.size());
    // For 12.345 with 2 decimals the exponent is 1, so 4 digits are kept: "1234" is followed by a
    // 5, becomes "1235" and prints as 12.35. A negative count means the value is below a tenth of
    // the last place; no digits are kept and the result is zero.
    const int kept = d.exponent + 1 + decimals;
    std::string scaled;
    if (kept >= count) {
        scaled = d.digits + std::string(static_cast<size_t>(kept - count), '0');
    } else if (kept >= 0) {
        scaled = d.digits.substr(0, static_cast<size_t>(kept));
        if (d.digits[static_cast<size_t>(kept)] >= '5') Increment(scaled);
    }
    const size_t width = static_cast<size_t>(decimals) + 1;
    // Leading zeros guarantee a digit before the point: "5" with 2 decimals becomes "005" and
    // prints as 0.05.
    if (scaled.size() < width) scaled.insert(0, width - scaled.size(), '0');

    // The sign stays even if the digits round away, so -0.004 with 2 decimals prints as -0.00.
    std::string out = d.negative ? "-" : "";
    out += scaled.substr(0, scaled.size() - static_cast<size_t>(decimals));
    if (decimals > 0) out += '.' + scaled.substr(scaled.size() - static_cast<size_t>(decimals));
    return out;
}

template <class Float>
Float ParseFloating(std::string_view original, std::string_view typeName) {
    std::string_view text = TrimWhiteSpace(original);
    // One leading plus is dropped, but not in front of another sign; otherwise "+-5" would be read
    // as -5. A lone "+" is kept and fails below.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    Float value{};
    const auto [end, error] = engine::ParseFloatChars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) ThrowOverflow(original, typeName);
    // Parsing must use up the whole text, so "1.5x" is rejected rather than read as 1.5.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        throw ValueFormatError(QuoteForMessage(original) + " is not a valid " + std::string(typeName) + ".");
    return value;
}

}  // namespace

std::string FormatGeneral(double value, int significantDigits) {
    if (const char* special = SpecialName(value)) return special;
    // The exponent is taken after rounding, so a carry such as 9.99 to 10 at two digits already
    // counts when the layout is chosen below.
    SignificantDigits d = RoundToSignificant(value, significantDigits);
    // Rounding to nearest carries the largest doubles past the largest one (1.79769313486232E+308
    // reads back as out of range); those are cut instead, so that every text written reads back.
    if (d.exponent >= std::numeric_limits<double>::max_exponent10 && !ReadsBackFinite(d)) {
        // Cutting the exact digits moves the value towards zero, so it cannot pass the largest
        // double; at 15 digits that one becomes 1.79769313486231E+308.
        d = ExactDigits(value);
        if (d.digits.size() > static_cast<size_t>(significantDigits))
            d.digits.resize(static_cast<size_t>(significantDigits));
    }
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();

    std::string out = d.negative ? "-" : "";
    // With 7 significant digits, 1234567 prints plainly but 12345678 prints as 1.234568E+07. At
    // the small end 0.0001 is plain and 0.00001 is 1E-05; the exponent has at least two digits.
    if (d.exponent < -4 || d.exponent >= significantDigits) {
        out += d.digits[0];
        if (d.digits.size() > 1) out += '.' + d.digits.substr(1);
        out += d.exponent < 0 ? "E-" : "E+";
        const std::string exponent = std::to_string(std::abs(d.exponent));
        if (exponent.size() < 2) out += '0';
        out += exponent;
    } else if (d.exponent >= 0) {
        // Trailing zeros were stripped above, so whole numbers may need them back: "15" with
        // exponent 3 becomes 1500, while "125" with exponent 1 becomes 12.5.
        const size_t whole = static_cast<size_t>(d.exponent) + 1;
        if (d.digits.size() <= whole)
            out += d.digits + std::string(whole - d.digits.size(), '0');
        else
            out += d.digits.substr(0, whole) + '.' + d.digits.substr(whole);
    } else {
        // Digits "25" with exponent -3 take two zeros after the point: 0.0025.
        out += "0." + std::string(static_cast<size_t>(-d.exponent - 1), '0') + d.digits;
    }
    return out;
}

std::string FormatFixed(double value, int significantDigits, int decimals) {
    if (const char* special = SpecialName(value)) return special;
    return FixedFromDigits(RoundToSignificant(value, significantDigits), decimals);
}

// Rounds once, from the exact binary value. The double nearest 2.675 lies slightly below it, so 2
// decimals give 2.67 here.
std::string FormatFixedExact(double value, int decimals) {
    if (const char* special = SpecialName(value)) return special;
    return FixedFromDigits(ExactDigits(value), decimals);
}

// The sign and the fraction are dropped, so -12.9 gives "12"; a caller that needs the sign must
// add it.
std::string ExactWholeDigits(double value) {
    return engine::FixedText(std::trunc(std::abs(value)), 0);
}

float ParseFloat(std::string_view text) {
    return ParseFloating<float>(text, "32-bit float");
}

double ParseDouble(std::string_view text) {
    return ParseFloating<double>(text, "64-bit float");
}

// Accepts the two words in any letter case with white space around them; other texts, "1" and "0"
// included, throw.
bool ParseBoolean(std::string_view original) {
    const std::string_view text = TrimWhiteSpace(original);
    auto is = [&](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i)
            if ((text[i] | 0x20) != word[i]) return false;  // ASCII letters only: folds case
        return true;
    };
    if (is("true")) return true;
    if (is("false")) return false;
    throw ValueFormatError(QuoteForMessage(original) + " is not a valid boolean.");
}

// Returns the sign and the magnitude separately and limits just the magnitude, to 64 unsigned
// bits. A narrower or signed type still needs its own range check by the caller.
WholeNumberText ReadWholeNumber(std::string_view original, std::string_view typeName) {
    std::string_view text = TrimWhiteSpace(original);
    WholeNumberText number;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        number.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        throw ValueFormatError(QuoteForMessage(original) + " is not a valid " + std::string(typeName) + ".");
    for (char c : text) {
        if (c < '0' || c > '9')
            throw ValueFormatError(QuoteForMessage(original) + " is not a valid " + std::string(typeName) +
                                   ".");
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        // Tested before multiplying, because unsigned arithmetic would wrap silently. After
        // 1844674407370955161 a 5 still fits and gives the maximum, while a 6 throws.
        if (number.magnitude > (UINT64_MAX - digit) / 10) ThrowOverflow(original, typeName);
        number.magnitude = number.magnitude * 10 + digit;
    }
    return number;
}

// It does not return, and the parsers rely on that: they carry on after the call without a return
// of their own.
void ThrowOverflow(std::string_view text, std::string_view typeName) {
    throw ValueOverflowError(QuoteForMessage(text) + " is too large or too small for a " +
                             std::string(typeName) + ".");
}

// Strips the space and the characters from tab to carriage return, independent of locale. The
// result is a view into the caller's text, so it must not outlive it.
std::string_view TrimWhiteSpace(std::string_view text) {
    auto isWhiteSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && isWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isWhiteSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Cuts after 64 bytes, so that a huge stored text cannot flood an error message; longer texts end
// in "...".
std::string QuoteForMessage(std::string_view text) {
    constexpr size_t kLongest = 64;
    if (text.size() <= kLongest) return "'" + std::string(text) + "'";
    return "'" + std::string(text.substr(0, kLongest)) + "...'";
}

}  // namespace toolkit
