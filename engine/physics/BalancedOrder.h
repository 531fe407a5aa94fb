#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/MathTypes.h"

namespace engine {

/// An order in which to insert boxes one by one into a bounding-volume tree so that the tree comes out
/// balanced: the centres sorted along a Z-order curve, then each run's middle box first, breadth first, so
/// the first boxes span the whole set and later ones fill in ever smaller regions. Inserted in the order they
/// were made (a grid, row by row), the same boxes build a deep, lopsided tree that every later insert and
/// query walks. Centres in the same cell of the curve (1,024 a side over the set's largest extent) go by
/// index, so the same centres in the same order always give the same order.
std::vector<uint32_t> BalancedOrder(std::span<const Vector3> centres);

/// The indices of the centres sorted along that Z-order curve: any run of them covers a compact region, so
/// halving runs again and again builds a balanced tree.
std::vector<uint32_t> CurveOrder(std::span<const Vector3> centres);

}  // namespace engine
