#pragma once

#include <string>
#include <string_view>

namespace TessikGames::Tools::Extensions {

/// Conversions between doubles and texts, and small numeric guards. Texts are culture-independent:
/// '.' as the point, ',' between digit groups.
class NumberUtils {
public:
    /// min if value < min, else max if value > max, else value.
    static double Clamp(double value, double min, double max);
    /// The largest finite double for either infinity; any other number unchanged.
    static double Capture(double number);
    static bool IsInfinity(double number);
    /// 17 significant digits: reads back as the same double.
    static std::string DToStr(double number);
    /// 0 for an empty text; otherwise the text as a double (ValueFormatError when malformed).
    static double StrToD(std::string_view numberStr);
    /// LongInt::MinifyDouble from 1 000 000 on; below it the whole number with digit groups (999,999).
    static std::string DToStrMinified(double number);
    /// Maps value from [from1, to1] onto [from2, to2], not clamped.
    static float Remap(float value, float from1, float to1, float from2, float to2);
};

}  // namespace TessikGames::Tools::Extensions
