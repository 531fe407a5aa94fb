#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// A 128-bit decimal number: a 96-bit whole number of units, a scale of 0 to 28 decimal places and
/// a sign. It keeps the digits it was given: 1.50 and 1.5 are equal but print as written.
class Decimal {
public:
    static constexpr int kMaxScale = 28;

    constexpr Decimal() = default;
    /// units × 10^-scale; scale is clamped to 0..28.
    Decimal(int64_t units, int scale);

    /// Reads "-12.50": surrounding white space and a leading sign allowed; no exponent, no grouping.
    /// Digits beyond what 96 bits and 28 places hold are rounded, half away from zero. Fails with
    /// ValueFormatError, or ValueOverflowError when the whole part does not fit.
    static Decimal Parse(std::string_view text);

    /// Every digit held, the point before the last `scale` of them: "1.50", "-0.003", "250".
    std::string ToString() const;

    bool IsNegative() const { return negative_ && units_ != 0; }
    int scale() const { return scale_; }

    /// By value: 1.5 == 1.50, and 0 == -0.
    friend bool operator==(const Decimal& a, const Decimal& b);

private:
    using Units = unsigned __int128;
    static constexpr Units kMaxUnits = (Units{1} << 96) - 1;

    Units units_ = 0;
    int scale_ = 0;
    bool negative_ = false;
};
