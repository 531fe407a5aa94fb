#include "engine/physics/BalancedOrder.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

constexpr float kCells = 1023.0f;  // ten bits an axis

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
    std::vector<std::pair<uint32_t, uint32_t>> curve(centres.size());  // code, index
    for (uint32_t i = 0; i < curve.size(); ++i) {
        const Vector3 cell = (centres[i] - low) * scale + 0.5f;
        curve[i] = {Spread(static_cast<uint32_t>(cell.x)) | Spread(static_cast<uint32_t>(cell.y)) << 1 |
                        Spread(static_cast<uint32_t>(cell.z)) << 2,
                    i};
    }
    std::sort(curve.begin(), curve.end());
    std::vector<uint32_t> order(curve.size());
    for (size_t i = 0; i < curve.size(); ++i) order[i] = curve[i].second;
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
