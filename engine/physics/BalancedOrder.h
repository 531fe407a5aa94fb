#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/MathTypes.h"

namespace engine {

/// An order in which to insert boxes one by one into a bounding-volume tree so that the tree comes out balanced:
/// breadth first over a median split along each range's longest axis, so the first boxes span the whole set and
/// later ones fill in ever smaller regions. Inserted in the order they were made (a grid, row by row), the same boxes
/// build a deep, lopsided tree that every later insert and query walks. Ties go by index, so the same centres
/// in the same order always give the same order.
std::vector<uint32_t> BalancedOrder(std::span<const Vector3> centres);

}  // namespace engine
