/*
 * Chooses at compile time, by the library's feature-test macro, between the standard conversions
 * and the C library ones. Both branches define the same five functions, so callers need not know
 * which was built.
 */
#include "engine/platform/FloatText.h"

#include <system_error>

#include "engine/platform/FloatTextFromC.h"

namespace engine {

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L

namespace {
// An empty Format pack selects the shortest round-trip form; a format and precision select a fixed
// layout.
template <class... Format>
std::string ToChars(double value, Format... format) {
    // The exact digits of a double: 767 significant ones at most, 309 before the point.
    char buffer[1024];
    // to_chars writes no terminator, so end bounds the text. Output that does not fit gives an
    // empty string: 1.0 in fixed form at precision 1100 needs 1102 characters.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, format...);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}
}  // namespace

std::string ShortestText(double value) {
    return ToChars(value);
}
std::string ScientificText(double value, int precision) {
    return ToChars(value, std::chars_format::scientific, precision);
}
std::string FixedText(double value, int precision) {
    return ToChars(value, std::chars_format::fixed, precision);
}
// On failure value is left as it was, so check ec before using it.
std::from_chars_result ParseFloatChars(const char* first, const char* last, float& value) {
    return std::from_chars(first, last, value);
}
std::from_chars_result ParseFloatChars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}

#else

std::string ShortestText(double value) {
    return c_library_float_text::ShortestText(value);
}
std::string ScientificText(double value, int precision) {
    return c_library_float_text::ScientificText(value, precision);
}
std::string FixedText(double value, int precision) {
    return c_library_float_text::FixedText(value, precision);
}
std::from_chars_result ParseFloatChars(const char* first, const char* last, float& value) {
    return c_library_float_text::ParseFloatChars(first, last, value);
}
std::from_chars_result ParseFloatChars(const char* first, const char* last, double& value) {
    return c_library_float_text::ParseFloatChars(first, last, value);
}

#endif

}  // namespace engine
