#pragma once

#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

namespace engine {

/// Draws frames with OpenGL 3.3 core or OpenGL ES 3.0 into a multisampled offscreen target, then
/// shows it in the current context's window. Needs that context current while it lives.
class GlBackend final : public RenderBackend {
public:
    /// Null, with the reason in error, when the context lacks what the renderer needs.
    static std::unique_ptr<GlBackend> Create(std::string& error);
    ~GlBackend() override;

    void Render(const FramePacket& frame) override;
    int drawCalls() const override;
    std::shared_ptr<Texture> ReadPixels() override;

private:
    struct State;
    explicit GlBackend(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace engine
