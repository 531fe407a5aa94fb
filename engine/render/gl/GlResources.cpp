/*
 * Mirrors textures, meshes and buffers into GL objects whose names live in the resource's GPU
 * slot. The three upload paths work alike: if the slot is current they reuse it, otherwise they
 * claim it for the live context, upload, and record the revision last. ReleaseSlot undoes this
 * according to the kind that Claim stored, so the layout of names must agree between the two
 * sides.
 */
#include "engine/render/gl/GlResources.h"

#include "engine/render/gl/GlApi.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/render/GpuSlot.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine::gl {

namespace {

enum Kind : uint8_t { kNone, kTexture, kMesh, kBuffer };

// Names from another context mean nothing in this one, so they are forgotten, not deleted. A slot
// already in the live context keeps its names and capacity, which lets a changed resource reuse
// its objects.
void Claim(GpuSlot& slot, Kind kind) {
    if (slot.context == GpuSlot::liveContext()) return;
    slot.names = {};
    slot.capacity = 0;
    slot.context = GpuSlot::liveContext();
    slot.kind = kind;
}

bool PowerOfTwo(int n) {
    // A power of two has a single bit set: 8 & 7 is 0, while 6 & 5 is 4. Zero would pass the bit
    // test, hence n > 0.
    return n > 0 && (n & (n - 1)) == 0;
}

// The smaller levels of a power-of-two texture, each texel the mean of the four below it: what the GL's own
// generation gives, without the shader a software GL compiles for it on first use (a third of a first frame).
void UploadMipmaps(const Texture& texture) {
    std::vector<uint8_t> level = texture.pixels();
    int width = texture.width(), height = texture.height();
    for (int mip = 1; width > 1 || height > 1; ++mip) {
        // A side that has reached 1 stays there while the other shrinks: 4x1 becomes 2x1, then
        // 1x1.
        const int w = std::max(width / 2, 1), h = std::max(height / 2, 1);
        std::vector<uint8_t> next(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 4; ++c) {
                    const auto at = [&](int sx, int sy) {
                        // When a side is already 1, the second sample would fall outside the
                        // level; clamping counts the edge texel twice, and the mean stays right.
                        sx = std::min(sx, width - 1);
                        sy = std::min(sy, height - 1);
                        return static_cast<unsigned>(
                            level[(static_cast<size_t>(sy) * static_cast<size_t>(width) +
                                   static_cast<size_t>(sx)) *
                                      4 +
                                  static_cast<size_t>(c)]);
                    };
                    const unsigned sum = at(2 * x, 2 * y) + at(2 * x + 1, 2 * y) + at(2 * x, 2 * y + 1) +
                                         at(2 * x + 1, 2 * y + 1);
                    // Adding 2 rounds to nearest: texels 1, 1, 0, 0 sum to 2 and give 4 / 4 = 1,
                    // not 0.
                    next[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4 +
                         static_cast<size_t>(c)] = static_cast<uint8_t>((sum + 2) / 4);
                }
        // Goes to the texture TextureName has just bound. Levels must run without a gap down to
        // 1x1, or the mipmapped filter finds the texture incomplete.
        glTexImage2D(GL_TEXTURE_2D, mip, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, next.data());
        level = std::move(next);
        width = w;
        height = h;
    }
}

}  // namespace

uint32_t TextureName(const Texture& texture) {
    GpuSlot& slot = texture.gpu();
    // Returns without binding anything, so callers bind the name themselves.
    if (slot.IsCurrent(texture.revision())) return slot.names[0];
    Claim(slot, kTexture);
    if (!slot.names[0]) glGenTextures(1, &slot.names[0]);
    glBindTexture(GL_TEXTURE_2D, slot.names[0]);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.pixels().data());
    const bool smooth = texture.filter() == TextureFilter::Bilinear;
    // The mipmapped minification filter needs the whole chain of levels, so both smooth branches
    // fill it. Nearest filtering reads level 0 alone.
    if (smooth && PowerOfTwo(texture.width()) && PowerOfTwo(texture.height()))
        UploadMipmaps(texture);
    else if (smooth)
        glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    slot.revision = texture.revision();
    return slot.names[0];
}

int BindMesh(const Mesh& mesh) {
    GpuSlot& slot = mesh.gpu();
    // Meshes are stored under the fixed revision 1. Either way out of this function leaves the
    // vertex array bound, and DrawMeshes adds its instance attributes to it.
    if (slot.IsCurrent(1)) {
        glBindVertexArray(slot.names[0]);
        return static_cast<int>(mesh.indices().size());
    }
    Claim(slot, kMesh);
    glGenVertexArrays(1, &slot.names[0]);
    // names[1] becomes the vertex buffer and names[2] the index buffer.
    glGenBuffers(2, &slot.names[1]);
    glBindVertexArray(slot.names[0]);
    glBindBuffer(GL_ARRAY_BUFFER, slot.names[1]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices().size() * sizeof(Vertex)),
                 mesh.vertices().data(), GL_STATIC_DRAW);
    // Bound while the vertex array is bound, so the array remembers it and later draws need no
    // index bind.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, slot.names[2]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices().size() * sizeof(uint32_t)),
                 mesh.indices().data(), GL_STATIC_DRAW);
    const auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, uv)));
    slot.revision = 1;
    return static_cast<int>(mesh.indices().size());
}

void BindBuffer(GpuSlot& slot, uint32_t revision, const void* data, size_t bytes) {
    if (slot.IsCurrent(revision)) {
        glBindBuffer(GL_ARRAY_BUFFER, slot.names[0]);
        return;
    }
    Claim(slot, kBuffer);
    if (!slot.names[0]) glGenBuffers(1, &slot.names[0]);
    glBindBuffer(GL_ARRAY_BUFFER, slot.names[0]);
    // Claim zeroes capacity for a new context, so a fresh name gets storage here before data is
    // written. An upload of 1000 bytes reserves 1500, and a later one of 1400 only overwrites.
    if (bytes > slot.capacity) {
        // Room to grow, so a wall that gains a few bricks does not reallocate each time.
        slot.capacity = static_cast<uint32_t>(bytes + bytes / 2);
        glBufferData(GL_ARRAY_BUFFER, slot.capacity, nullptr, GL_DYNAMIC_DRAW);
    }
    // Empty data may come with a null pointer, so nothing is written, but the revision is still
    // recorded.
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
    slot.revision = revision;
}

void ReleaseSlot(GpuSlot& slot) {
    switch (slot.kind) {
        // GL ignores names that are 0 in these delete calls.
        case kTexture:
            glDeleteTextures(1, &slot.names[0]);
            break;
        case kMesh:
            glDeleteVertexArrays(1, &slot.names[0]);
            glDeleteBuffers(2, &slot.names[1]);
            break;
        case kBuffer:
            glDeleteBuffers(1, &slot.names[0]);
            break;
        default:
            break;
    }
}

}  // namespace engine::gl
