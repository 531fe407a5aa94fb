#include "engine/physics/BalancedOrder.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {

namespace {

constexpr float kCells = 1023.0f;  // ten bits an axis
constexpr size_t kDigitBits = 10;  // an axis's worth: a pass a digit, three over a code
constexpr size_t kPasses = 3;
constexpr size_t kDigits = size_t{1} << kDigitBits;

// The bits of v (ten of them) spread to every third bit.
uint32_t Spread(uint32_t v) {
    v &= 0x3ffu;
    v = (v | (v << 16)) & 0x030000ffu;
    v = (v | (v << 8)) & 0x0300f00fu;
    v = (v | (v << 4)) & 0x030c30c3u;
    v = (v | (v << 2)) & 0x09249249u;
    return v;
}

}  // namespace

std::vector<uint32_t> CurveOrder(std::span<const Vector3> centres) {
    if (centres.empty()) return {};
    Vector3 low = centres[0], high = low;
    for (const Vector3& c : centres) {
        low = glm::min(low, c);
        high = glm::max(high, c);
    }
    const Vector3 extent = high - low;
    const float largest = std::max({extent.x, extent.y, extent.z});
    const float scale =
        largest > 0.0f ? kCells / largest : 0.0f;  // one scale for all axes keeps the proportions
    std::vector<uint32_t> codes(centres.size());
    for (size_t i = 0; i < codes.size(); ++i) {
        const Vector3 cell = (centres[i] - low) * scale + 0.5f;
        codes[i] = Spread(static_cast<uint32_t>(cell.x)) | Spread(static_cast<uint32_t>(cell.y)) << 1 |
                   Spread(static_cast<uint32_t>(cell.z)) << 2;
    }
    // Sorted by code a digit at a time, lowest first (every pass's digit counts from one look at the codes):
    // each pass keeps the order of equal digits, so equal codes stay in index order, as a comparison sort of
    // (code, index) has them, at a fraction of its cost on a wall's thousands of boxes.
    std::vector<std::array<uint32_t, kDigits + 1>> starts(kPasses);
    for (uint32_t code : codes)
        for (size_t p = 0; p < kPasses; ++p) ++starts[p][((code >> (p * kDigitBits)) & (kDigits - 1)) + 1];
    std::vector<uint32_t> order(codes.size()), scratch(codes.size());
    for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
    for (size_t p = 0; p < kPasses; ++p) {
        for (size_t d = 1; d <= kDigits; ++d) starts[p][d] += starts[p][d - 1];
        for (uint32_t i : order) scratch[starts[p][(codes[i] >> (p * kDigitBits)) & (kDigits - 1)]++] = i;
        order.swap(scratch);
    }
    return order;
}

std::vector<uint32_t> BalancedOrder(std::span<const Vector3> centres) {
    const std::vector<uint32_t> curve = CurveOrder(centres);
    std::vector<uint32_t> order;
    order.reserve(curve.size());
    // Ranges of the curve still to split, oldest first: a queue kept in a vector with a read cursor.
    std::vector<std::pair<size_t, size_t>> ranges;
    ranges.reserve(2 * curve.size() + 1);  // each box closes one range and opens two
    ranges.emplace_back(0, curve.size());
    for (size_t next = 0; next < ranges.size(); ++next) {
        const auto [begin, end] = ranges[next];
        if (begin == end) continue;
        const size_t middle = begin + (end - begin) / 2;
        order.push_back(curve[middle]);
        ranges.emplace_back(begin, middle);
        ranges.emplace_back(middle + 1, end);
    }
    return order;
}

}  // namespace engine
