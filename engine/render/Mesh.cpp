/*
 * Takes over the geometry and grows its box from the first vertex, so the origin is included only
 * if the vertices span it.
 */
#include "engine/render/Mesh.h"

namespace engine {

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)) {
    if (vertices_.empty()) return;
    bounds_ = Bounds(vertices_.front().position, Vector3(0.0f));
    for (const Vertex& v : vertices_) bounds_.Encapsulate(v.position);
}

}  // namespace engine
