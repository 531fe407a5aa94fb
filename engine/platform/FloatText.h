#pragma once

#include <charconv>
#include <string>

namespace engine {

// Floating-point text through std::to_chars and std::from_chars where the standard library has
// them for floats; the browser build's libc++ 14 has them for integers only, and there the same
// results come from the C library (whose conversions are exact too).

/// The shortest text that reads back as the same double, as std::to_chars(value) writes it.
std::string ShortestText(double value);
/// value in std::chars_format::scientific with `precision` digits after the point, correctly
/// rounded (1.25e+02 for 125 at precision 2).
std::string ScientificText(double value, int precision);
/// value in std::chars_format::fixed with `precision` digits after the point.
std::string FixedText(double value, int precision);

/// std::from_chars in the general format: no leading space, sign '+' or hexadecimal prefix.
std::from_chars_result ParseFloatChars(const char* first, const char* last, float& value);
std::from_chars_result ParseFloatChars(const char* first, const char* last, double& value);

}  // namespace engine
