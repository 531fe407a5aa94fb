#include "engine/platform/FloatTextFromC.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

namespace engine::c_library_float_text {

namespace {
std::string Printed(const char* format, int precision, double value) {
    const int length = std::snprintf(nullptr, 0, format, precision, value);
    std::string text(static_cast<size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, format, precision, value);
    return text;
}

template <class Float>
std::from_chars_result Parse(const char* first, const char* last, Float& value) {
    // strtod takes more than from_chars does; what it would take beyond it is refused first.
    const auto refused = [&] { return std::from_chars_result{first, std::errc::invalid_argument}; };
    if (first == last) return refused();
    const char* digits = *first == '-' ? first + 1 : first;
    if (digits == last || *digits == '+' || *digits == ' ' || (*digits >= '\t' && *digits <= '\r'))
        return refused();
    if (last - digits > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        value = first == digits ? Float(0) : -Float(0);  // from_chars reads the "0" and stops at 'x'
        return {digits + 1, std::errc()};
    }
    const std::string text(first, last);  // strtod wants a terminated string
    char* end = nullptr;
    errno = 0;
    const Float parsed =
        std::is_same_v<Float, float> ? std::strtof(text.c_str(), &end) : std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return refused();
    const char* stop = first + (end - text.c_str());
    // The C library also says ERANGE for a subnormal result, which from_chars reads as a number.
    if (errno == ERANGE && (parsed == 0 || std::isinf(parsed))) return {stop, std::errc::result_out_of_range};
    value = parsed;
    return {stop, std::errc()};
}
}  // namespace

std::string ShortestText(double value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    // The fewest significant digits that read back, then whichever of the fixed and the
    // scientific form is shorter, as std::to_chars picks (a tie goes to fixed).
    for (int digits = 1;; ++digits) {
        const std::string scientific = Printed("%.*e", digits - 1, value);
        if (std::strtod(scientific.c_str(), nullptr) != value && digits < 17) continue;
        const int exponent = std::atoi(scientific.c_str() + scientific.find('e') + 1);
        const int decimals = std::max(0, digits - 1 - exponent);
        const std::string fixed = Printed("%.*f", decimals, value);
        return fixed.size() <= scientific.size() ? fixed : scientific;
    }
}

std::string ScientificText(double value, int precision) {
    return Printed("%.*e", precision, value);
}
std::string FixedText(double value, int precision) {
    return Printed("%.*f", precision, value);
}
std::from_chars_result ParseFloatChars(const char* first, const char* last, float& value) {
    return Parse(first, last, value);
}
std::from_chars_result ParseFloatChars(const char* first, const char* last, double& value) {
    return Parse(first, last, value);
}

}  // namespace engine::c_library_float_text
