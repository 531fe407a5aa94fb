#include <gtest/gtest.h>

#include <btBulletDynamicsCommon.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/BlockPool.h"
#include "engine/physics/BulletWorld.h"

namespace {

struct Request {
    std::size_t size;
    int alignment;
};

// Bullet's blocks, from the pool or the heap, come aligned as asked and whole: each keeps what was written
// to it while the others are written, and all go back (the sanitizers' build sends every one to the heap).
TEST(PhysicsBulletMemory, BlocksAreAlignedWholeAndGoBack) {
    engine::BulletWorld world(nullptr);  // the first world installs the allocator
    constexpr std::size_t kLargest = engine::block_pool::kLargest;
    const Request requests[] = {
        {1, 16},        {48, 16},   {kLargest - 16, 16}, {kLargest - 15, 16},
        {kLargest, 16}, {5000, 16}, {100, 64},           {3000, 128},
        {48, 16},
    };
    std::vector<unsigned char*> blocks;
    for (std::size_t i = 0; i < std::size(requests); ++i) {
        auto* block = static_cast<unsigned char*>(btAlignedAlloc(requests[i].size, requests[i].alignment));
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % requests[i].alignment, 0u) << i;
        std::memset(block, static_cast<int>(i + 1), requests[i].size);
        blocks.push_back(block);
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const std::vector<unsigned char> expected(requests[i].size, static_cast<unsigned char>(i + 1));
        EXPECT_EQ(std::memcmp(blocks[i], expected.data(), expected.size()), 0) << i;
    }
    for (unsigned char* block : blocks) btAlignedFree(block);
}

}  // namespace
