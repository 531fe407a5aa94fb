/*
 * Reads decimal text into a 96-bit whole number with a scale and a sign, prints it back and
 * compares by value. Parsing builds the fields digit by digit; printing and comparing leave them
 * alone, so written zero places survive. The sign is held apart from the magnitude, which lets
 * rounding work on the magnitude alone.
 */
#include "toolkit/serialization/Decimal.h"

#include <algorithm>

#include "toolkit/serialization/CodecErrors.h"
#include "toolkit/serialization/NumberText.h"

// A negative int64 converts to 2^128 - |units|; negating that gives |units| back.
Decimal::Decimal(int64_t units, int scale)
    : units_(units < 0 ? Units(0) - Units(units) : Units(units)),
      scale_(std::clamp(scale, 0, kMaxScale)),
      negative_(units < 0) {}

Decimal Decimal::Parse(std::string_view original) {
    std::string_view text = toolkit::TrimWhiteSpace(original);
    auto fail = [&] {
        return ValueFormatError(toolkit::QuoteForMessage(original) + " is not a valid decimal.");
    };

    Decimal d;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        d.negative_ = text.front() == '-';
        text.remove_prefix(1);
    }
    bool anyDigit = false;
    bool afterPoint = false;
    bool full = false;  // no more digits fit: the rest only decides the rounding
    bool roundUp = false;
    for (char c : text) {
        if (c == '.' && !afterPoint) {
            afterPoint = true;
            continue;
        }
        if (c < '0' || c > '9') throw fail();
        anyDigit = true;
        const unsigned digit = static_cast<unsigned>(c - '0');
        // The first digit that did not fit has settled the rounding; later ones are still checked
        // to be digits.
        if (full) continue;
        // Testing before multiplying keeps units_ * 10 + digit within kMaxUnits.
        const bool fits = (!afterPoint || d.scale_ < kMaxScale) && d.units_ <= (kMaxUnits - digit) / 10;
        if (fits) {
            d.units_ = d.units_ * 10 + digit;
            if (afterPoint) ++d.scale_;
        } else if (!afterPoint) {
            throw ValueOverflowError(toolkit::QuoteForMessage(original) +
                                     " is too large or too small for a decimal.");
        } else {
            full = true;
            roundUp = digit >= 5;
        }
    }
    // "5." and ".5" pass; an empty text, "-" and "." stop here.
    if (!anyDigit) throw fail();
    if (roundUp) {
        if (d.units_ < kMaxUnits) {
            ++d.units_;
        } else {
            // All 96 bits set: give up the last place to make room for the carry.
            if (d.scale_ == 0)
                throw ValueOverflowError(toolkit::QuoteForMessage(original) +
                                         " is too large or too small for a decimal.");
            // 7.92281625142643375935439503355 ends here as 7922816251426433759354395034 units with
            // scale 27.
            d.units_ = (d.units_ + 1 + 5) / 10;
            --d.scale_;
        }
    }
    return d;
}

std::string Decimal::ToString() const {
    std::string digits;
    for (Units u = units_; u != 0; u /= 10)
        digits.insert(digits.begin(), static_cast<char>('0' + int(u % 10)));
    // One digit must stand before the point: 3 units at scale 3 become 0003, then 0.003. Zero
    // units start from an empty text and rely on this padding too.
    const size_t width = static_cast<size_t>(scale_) + 1;
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    if (scale_ > 0) digits.insert(digits.size() - static_cast<size_t>(scale_), ".");
    return IsNegative() ? "-" + digits : digits;
}

bool operator==(const Decimal& a, const Decimal& b) {
    // Zeros are settled first because their signs and scales may differ: -0.00 equals 0.
    if (a.units_ == 0 || b.units_ == 0) return a.units_ == b.units_;
    if (a.negative_ != b.negative_) return false;
    // Strip trailing zero places so that equal values have equal units and scale.
    auto normal = [](Decimal::Units units, int scale) {
        // 150 at scale 2 becomes 15 at scale 1, while 250 at scale 0 keeps its zero.
        while (scale > 0 && units % 10 == 0) {
            units /= 10;
            --scale;
        }
        return std::pair{units, scale};
    };
    return normal(a.units_, a.scale_) == normal(b.units_, b.scale_);
}
