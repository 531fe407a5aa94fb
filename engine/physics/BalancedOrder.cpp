#include "engine/physics/BalancedOrder.h"

#include <algorithm>
#include <utility>

namespace engine {

std::vector<uint32_t> BalancedOrder(std::span<const Vector3> centres) {
    std::vector<uint32_t> pending(centres.size());
    for (uint32_t i = 0; i < pending.size(); ++i) pending[i] = i;
    std::vector<uint32_t> order;
    order.reserve(centres.size());
    // Ranges of `pending` still to split, oldest first: a queue kept in a vector with a read cursor.
    std::vector<std::pair<size_t, size_t>> ranges;
    ranges.reserve(2 * centres.size() + 1);  // each box closes one range and opens two
    ranges.emplace_back(0, pending.size());
    for (size_t next = 0; next < ranges.size(); ++next) {
        const auto [begin, end] = ranges[next];
        if (begin == end) continue;
        Vector3 low = centres[pending[begin]], high = low;
        for (size_t i = begin + 1; i < end; ++i) {
            low = glm::min(low, centres[pending[i]]);
            high = glm::max(high, centres[pending[i]]);
        }
        const Vector3 extent = high - low;
        const int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : (extent.y >= extent.z ? 1 : 2);
        const size_t middle = begin + (end - begin) / 2;
        const auto first = pending.begin() + static_cast<std::ptrdiff_t>(begin);
        std::nth_element(first, pending.begin() + static_cast<std::ptrdiff_t>(middle),
                         pending.begin() + static_cast<std::ptrdiff_t>(end), [&](uint32_t a, uint32_t b) {
                             const float ca = centres[a][axis], cb = centres[b][axis];
                             return ca != cb ? ca < cb : a < b;
                         });
        order.push_back(pending[middle]);
        ranges.emplace_back(begin, middle);
        ranges.emplace_back(middle + 1, end);
    }
    return order;
}

}  // namespace engine
