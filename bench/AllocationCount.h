#pragma once

#include <cstdint>

// Every operator new of the benchmark process is counted (AllocationCount.cpp replaces the global ones), so a
// benchmark can report how many allocations a frame makes. Bullet's come through it too: the engine routes
// them onto the block pool, which asks the heap by operator new (engine/physics/BulletMemory.h).
namespace allocation_count {

uint64_t Total();

}  // namespace allocation_count
