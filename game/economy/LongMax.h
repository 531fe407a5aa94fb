#pragma once

#include <cstdint>
#include <span>

/// Maxima of arrays.
class LongMax {
public:
    /// The largest element; the smallest 64-bit integer for an empty array.
    static int64_t Max(std::span<const int64_t> numbers);
    /// The largest element; the lowest finite double for an empty array. A NaN makes the result NaN.
    static double Max(std::span<const double> numbers);
};
