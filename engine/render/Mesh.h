#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/MathTypes.h"
#include "engine/render/GpuSlot.h"

namespace engine {

struct Vertex {
    Vector3 position{0.0f};
    Vector3 normal{0.0f, 1.0f, 0.0f};
    Vector2 uv{0.0f};
};

/// Triangles over shared vertices, immutable once made. Front faces wind counter-clockwise about
/// their outward normal (cross(b - a, c - a) points out). Uploaded on first draw.
class Mesh {
public:
    Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    /// Local-space box around every vertex.
    const Bounds& bounds() const { return bounds_; }
    GpuSlot& gpu() const { return gpu_; }

private:
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    Bounds bounds_;
    mutable GpuSlot gpu_;
};

}  // namespace engine
