#pragma once

#include <array>
#include <cstddef>

namespace engine {

/// The latest N items pushed, oldest first: a push past N drops the oldest. Its room is its own, so pushing
/// allocates nothing.
template <class T, std::size_t N>
class FixedRing {
public:
    void push_back(const T& item) {
        items_[(first_ + count_) % N] = item;
        if (count_ < N)
            ++count_;
        else
            first_ = (first_ + 1) % N;
    }
    std::size_t size() const { return count_; }
    /// The i-th oldest kept.
    const T& operator[](std::size_t i) const { return items_[(first_ + i) % N]; }

private:
    std::array<T, N> items_{};
    std::size_t first_ = 0;
    std::size_t count_ = 0;
};

}  // namespace engine
