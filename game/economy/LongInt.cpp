#include "game/economy/LongInt.h"

#include <algorithm>
#include <cmath>

#include "toolkit/serialization/NumberText.h"

const std::array<std::string_view, 33> LongInt::ShortNumbers = {
    "",   "K",  "M",  "B",  "T",  "Q",  "aa", "bb", "cc", "dd", "ee", "ff", "gg", "hh", "ii", "jj", "kk",
    "ll", "mm", "nn", "oo", "pp", "qq", "rr", "ss", "tt", "uu", "vv", "ww", "xx", "yy", "zz", "??",
};

namespace {

/// Negative, NaN and infinite values are outside the range these texts are made for; they print
/// plainly rather than as garbage ("-5", "NaN").
bool IsOutsideRange(double value) {
    return !std::isfinite(value) || value < 0;
}

std::string Plain(double value) {
    if (!std::isfinite(value)) return toolkit::FormatGeneral(value, 3);
    const std::string digits = toolkit::ExactWholeDigits(value);
    return value <= -1 ? "-" + digits : digits;
}

}  // namespace

std::string LongInt::MinifyDouble(double value) {
    return MinifyWithDigitsCount(value, 3);
}

std::string LongInt::MinifyDoubleDollar(double value) {
    return "$" + MinifyDouble(value);
}

std::string LongInt::Minify6DigitsDouble(double value) {
    if (IsOutsideRange(value)) return Plain(value);
    const std::string digits = toolkit::ExactWholeDigits(value);
    const int length = static_cast<int>(digits.size());
    const size_t lead = static_cast<size_t>(length - GetPower(3, length));
    std::string text = digits.substr(0, lead);
    if (length > 3) text += "." + digits.substr(lead, 3);
    return text += GetNumberName(length);
}

std::string LongInt::MinifyWithDigitsCount(double value, int digitsCount) {
    if (IsOutsideRange(value)) return Plain(value);
    // The length is the digit count of the exact whole part, not log10, which rounds up just below
    // powers of ten (999999999999999 would count 16 digits).
    const std::string digits = toolkit::ExactWholeDigits(value);
    const int length = static_cast<int>(digits.size());
    const int rest = length % digitsCount;
    const size_t lead = static_cast<size_t>(length - GetPower(digitsCount, length));
    std::string text = digits.substr(0, lead);
    if (length > digitsCount && rest != 0)
        text += "." + digits.substr(lead, static_cast<size_t>(digitsCount - rest));
    return text += GetNumberName(length);
}

int LongInt::GetPower(int digitsCount, int length) {
    const int rest = length % digitsCount;
    return length - (rest != 0 ? rest : digitsCount);
}

std::string_view LongInt::GetNumberName(int length) {
    return ShortNumbers[static_cast<size_t>(std::clamp((length - 1) / 3, 0, 32))];
}
