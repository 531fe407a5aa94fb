/*
 * Draws nothing and keeps only the frame's draw call count.
 */
#include "engine/render/FramePacket.h"
#include "engine/render/RenderBackend.h"

namespace engine {

void NullBackend::Render(const FramePacket& frame) {
    drawCalls_ = frame.DrawCalls();
}

}  // namespace engine
