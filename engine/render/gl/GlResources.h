#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {
class GpuSlot;
class Mesh;
class Texture;
}  // namespace engine

/// Uploads of CPU resources into their GPU slots, on first use and after changes.
namespace engine::gl {

/// The texture's name, uploading it first if its pixels changed.
uint32_t TextureName(const Texture& texture);
/// Binds the mesh's vertex array (uploading it on first use) and returns its index count.
int BindMesh(const Mesh& mesh);
/// Brings a buffer in the slot up to the data (when its revision moved) and binds it as the array buffer.
void BindBuffer(GpuSlot& slot, uint32_t revision, const void* data, size_t bytes);
/// Frees what a slot holds; the backend registers it with its context.
void ReleaseSlot(GpuSlot& slot);

}  // namespace engine::gl
