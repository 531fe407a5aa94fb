#include "engine/core/BlockPool.h"

#include <algorithm>
#include <new>
#include <utility>

namespace engine::block_pool {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooling = false;
#else
constexpr bool kPooling = true;
#endif

constexpr std::size_t kGrain = 16;
/// A size class out of free blocks takes this much from the heap at once, cut into blocks: a game that keeps
/// reaching new highs of blocks alive at once (one more tween in the air than ever) asks the heap a fraction
/// as often.
constexpr std::size_t kSlab = 4096;
constexpr std::size_t kClasses = kLargest / kGrain;

struct FreeBlock {
    FreeBlock* next;
};

/// A free list per size class, threaded through the free blocks themselves: keeping one allocates nothing.
struct Lists {
    FreeBlock* heads[kClasses] = {};
};

/// Never destroyed: a static object that frees a pooled block while the program exits finds the lists still
/// there, and the process hands the kept blocks back.
Lists& TheLists() {
    static Lists* lists = new Lists;
    return *lists;
}

std::size_t ClassOf(std::size_t size) {
    return (size + kGrain - 1) / kGrain - 1;
}

}  // namespace

void* Allocate(std::size_t size) {
    if (!kPooling || size == 0 || size > kLargest) return ::operator new(size);
    const std::size_t c = ClassOf(size);
    FreeBlock*& head = TheLists().heads[c];
    if (!head) {
        const std::size_t block = (c + 1) * kGrain;
        const std::size_t blocks = std::max<std::size_t>(1, kSlab / block);
        auto* slab = static_cast<unsigned char*>(::operator new(blocks* block));
        for (std::size_t i = blocks - 1; i > 0; --i) head = new (slab + i * block) FreeBlock{head};
        return slab;
    }
    return std::exchange(head, head->next);
}

void Free(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (!kPooling || size == 0 || size > kLargest) return ::operator delete(block);
    FreeBlock*& head = TheLists().heads[ClassOf(size)];
    head = new (block) FreeBlock{head};
}

}  // namespace engine::block_pool
