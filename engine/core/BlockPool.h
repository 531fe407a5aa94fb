#pragma once

#include <cstddef>

namespace engine {

/// Keeps the freed blocks of small objects that are made and dropped many times a minute (tweens, their
/// callbacks, a sequence's list) for the next block of the same size, so steady play stops asking the heap
/// once the most that were ever alive at once have been made; new blocks come 4 KB at a time. Sizes round up
/// to 16 bytes; blocks larger than kLargest go to the heap. One thread only (the frame's). Under
/// AddressSanitizer every block goes to the heap, so a use after free is still caught.
namespace block_pool {

inline constexpr std::size_t kLargest = 1024;

void* Allocate(std::size_t size);
void Free(void* block, std::size_t size) noexcept;

}  // namespace block_pool

/// The pool as a standard allocator, for the containers and shared pointers of pooled objects.
template <class T>
struct BlockAllocator {
    using value_type = T;

    BlockAllocator() = default;
    template <class U>
    BlockAllocator(const BlockAllocator<U>&) {}

    T* allocate(std::size_t n) { return static_cast<T*>(block_pool::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { block_pool::Free(p, n * sizeof(T)); }

    template <class U>
    friend bool operator==(const BlockAllocator&, const BlockAllocator<U>&) {
        return true;
    }
};

}  // namespace engine
