#pragma once

#include <charconv>
#include <string>

// FloatText.h's conversions made by the C library's printf and strtod: what the browser build's
// libc++ 14 (std::to_chars and std::from_chars for integers only) runs. Built on every platform so
// the desktop tests hold it to the standard library's results.
namespace engine::c_library_float_text {

std::string ShortestText(double value);
std::string ScientificText(double value, int precision);
std::string FixedText(double value, int precision);
std::from_chars_result ParseFloatChars(const char* first, const char* last, float& value);
std::from_chars_result ParseFloatChars(const char* first, const char* last, double& value);

}  // namespace engine::c_library_float_text
