#pragma once

#include <cstdint>
#include <memory>

namespace engine {
class Texture;
}

namespace engine::gl {

/// The offscreen picture frames are drawn into: multisampled colour and depth, resolved into a
/// plain colour buffer that is shown and read back. Rebuilt when the size changes.
class Target {
public:
    Target() = default;
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;
    ~Target();

    /// Binds the multisampled buffer for drawing at this size.
    void Begin(int width, int height);
    /// Resolves the samples and copies the picture to the window's framebuffer.
    void Present();
    /// The resolved picture, bottom row first, opaque.
    std::shared_ptr<Texture> Read() const;
    int samples() const { return samples_; }

private:
    void Create(int width, int height);
    void Destroy();

    int width_ = 0, height_ = 0, samples_ = 0;
    uint32_t drawFbo_ = 0, colour_ = 0, depth_ = 0;
    uint32_t resolveFbo_ = 0, resolved_ = 0;
};

}  // namespace engine::gl
