#pragma once

#include <memory>

namespace engine {

struct FramePacket;
class Texture;

/// Turns prepared frames into pictures. The null backend draws nothing (headless runs); the GL
/// backend lives with the window.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Render(const FramePacket& frame) = 0;
    /// Draw calls issued by the last Render.
    virtual int drawCalls() const = 0;
    /// The last rendered picture (bottom row first), or null when this backend has none.
    virtual std::shared_ptr<Texture> ReadPixels() { return nullptr; }
};

/// Headless: the same frames are prepared, nothing is drawn; it reports the draw calls the
/// frame would have taken.
class NullBackend final : public RenderBackend {
public:
    void Render(const FramePacket& frame) override;
    int drawCalls() const override { return drawCalls_; }

private:
    int drawCalls_ = 0;
};

}  // namespace engine
