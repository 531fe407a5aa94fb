#pragma once

namespace engine::bullet_memory {

/// Routes every allocation Bullet makes onto the block pool, so a loose brick refiled in the world reuses the
/// tree nodes and pairs a brick before it let go, instead of asking the heap (Bullet's tree keeps one free
/// node only). Installed once, while the program loads and again (as a no-op) by the first world: before any
/// Bullet object exists, and never changed while one lives, since a block must go back to the allocator that
/// made it.
void Install();

}  // namespace engine::bullet_memory
