/*
 * Finds the largest element in one pass, starting from the lowest value of the type.
 */
#include "game/economy/LongMax.h"

#include <algorithm>
#include <cmath>
#include <limits>

int64_t LongMax::Max(std::span<const int64_t> numbers) {
    int64_t largest = std::numeric_limits<int64_t>::min();
    for (int64_t n : numbers) largest = std::max(largest, n);
    return largest;
}

double LongMax::Max(std::span<const double> numbers) {
    double largest = std::numeric_limits<double>::lowest();
    // NaN is tested explicitly because std::max(largest, NaN) would return largest and lose it.
    for (double n : numbers)
        largest = std::isnan(largest) || std::isnan(n) ? std::numeric_limits<double>::quiet_NaN()
                                                       : std::max(largest, n);
    return largest;
}
