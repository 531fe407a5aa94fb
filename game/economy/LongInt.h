#pragma once

#include <array>
#include <string>
#include <string_view>

/// Short display texts of large whole numbers: three significant digits, truncated, with a
/// magnitude suffix (1.23K, 45.6M, 789B). The digits are those of the number's exact decimal
/// expansion, so 1130 prints 1.13K.
class LongInt {
public:
    /// Entry i stands for 10^(3 i): "", K, M, B, T, Q, aa to zz, and "??" from 10^96 on.
    static const std::array<std::string_view, 33> ShortNumbers;

    /// Three significant digits and a suffix: 0 to 999 as they are, then 1.00K, 12.3K, 123K, 1.23M...
    static std::string MinifyDouble(double value);
    /// "$" and MinifyDouble.
    static std::string MinifyDoubleDollar(double value);
    /// The leading group and always three decimals: 1.234K, 123.456K.
    static std::string Minify6DigitsDouble(double value);

private:
    static std::string MinifyWithDigitsCount(double value, int digitsCount);
    static int GetPower(int digitsCount, int length);
    static std::string_view GetNumberName(int length);
};
