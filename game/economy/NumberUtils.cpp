/*
 * Converts doubles to and from text and offers small range helpers. DToStr keeps full precision
 * for storage, while DToStrMinified is for display and picks between digit groups and a suffix.
 */
#include "game/economy/NumberUtils.h"

#include <cmath>
#include <limits>

#include "game/economy/LongInt.h"
#include "toolkit/serialization/NumberText.h"

namespace TessikGames::Tools::Extensions {
namespace {

/// Whole number with ',' between groups of three digits, halves rounded away from zero.
std::string Grouped(double number) {
    if (!std::isfinite(number)) return toolkit::FormatGeneral(number, 17);
    const double rounded = std::round(number);
    const std::string digits = toolkit::ExactWholeDigits(rounded);
    // The digits carry no sign, so it is added here; -0.4 rounds to negative zero and gets none.
    std::string text = rounded < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever a multiple of three digits remains: 1234567 gets them before
        // indexes 1 and 4.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

}  // namespace

double NumberUtils::Clamp(double value, double min, double max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

double NumberUtils::Capture(double number) {
    return IsInfinity(number) ? std::numeric_limits<double>::max() : number;
}

bool NumberUtils::IsInfinity(double number) {
    return std::isinf(number);
}

std::string NumberUtils::DToStr(double number) {
    return toolkit::FormatGeneral(number, 17);
}

double NumberUtils::StrToD(std::string_view numberStr) {
    return numberStr.empty() ? 0.0 : toolkit::ParseDouble(numberStr);
}

std::string NumberUtils::DToStrMinified(double number) {
    // The test precedes rounding, so 999999.5 prints as 1,000,000. NaN fails it and goes to
    // Grouped.
    return number >= 1e6 ? LongInt::MinifyDouble(number) : Grouped(number);
}

float NumberUtils::Remap(float value, float from1, float to1, float from2, float to2) {
    // Needs from1 and to1 to differ, since their difference is the divisor.
    return from2 + (value - from1) / (to1 - from1) * (to2 - from2);
}

}  // namespace TessikGames::Tools::Extensions
