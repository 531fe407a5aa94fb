#include "engine/physics/BulletMemory.h"

#include <LinearMath/btAlignedAllocator.h>

#include <algorithm>
#include <cstddef>
#include <new>

#include "engine/core/BlockPool.h"

namespace engine::bullet_memory {

namespace {

// The block pool is one thread only, and takes no lock: Bullet runs on the frame's thread only (no task
// scheduler), as the pool's other users do.

/// Bullet's free gets no size, so each block carries its own in the bytes just before it.
struct Header {
    std::size_t total;      // the whole block taken, header and padding included
    std::size_t alignment;  // and the offset of what Bullet got within it
};

/// What the pool's blocks and the heap give without asking: Bullet asks for 16.
constexpr std::size_t kBaseAlignment = 16;
static_assert(sizeof(Header) <= kBaseAlignment);

void* AllocateAligned(std::size_t size, int alignment) {
    const std::size_t align = std::max(kBaseAlignment, static_cast<std::size_t>(alignment));
    const std::size_t total = align + size;
    void* base = align == kBaseAlignment ? block_pool::Allocate(total)
                                         : ::operator new (total, std::align_val_t{align});
    auto* block = static_cast<unsigned char*>(base) + align;
    new (block - sizeof(Header)) Header{total, align};
    return block;
}

void FreeAligned(void* block) {
    if (!block) return;
    auto* bytes = static_cast<unsigned char*>(block);
    const Header header = *std::launder(reinterpret_cast<Header*>(bytes - sizeof(Header)));
    void* base = bytes - header.alignment;
    if (header.alignment == kBaseAlignment) return block_pool::Free(base, header.total);
    ::operator delete (base, header.total, std::align_val_t{header.alignment});
}

void* Allocate(std::size_t size) {
    return AllocateAligned(size, kBaseAlignment);
}

bool InstallOnce() {
    btAlignedAllocSetCustomAligned(AllocateAligned, FreeAligned);
    // Bullet's unaligned hook feeds only its own aligned allocator, replaced above; set too, so no road of
    // Bullet's leads to malloc.
    btAlignedAllocSetCustom(Allocate, FreeAligned);
    return true;
}

/// While the program loads, before any shape or world is made.
[[maybe_unused]] const bool kInstalledAtLoad = (Install(), true);

}  // namespace

void Install() {
    [[maybe_unused]] static const bool installed = InstallOnce();
}

}  // namespace engine::bullet_memory
