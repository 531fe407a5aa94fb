/*
 * Empties the world and overlay lists separately, keeping the vectors' capacity for reuse, and
 * counts draws, where the shadows add one only if they hold quads.
 */
#include "engine/render/FramePacket.h"

namespace engine {

void FramePacket::Clear() {
    hasCamera = false;
    opaque.clear();
    shadows = {};
    transparent.clear();
    transientInstances.clear();
    quadVertices.clear();
}

void FramePacket::ClearOverlay() {
    uiFontAtlas = nullptr;
    ui.clear();
    uiVertices.clear();
    ++uiRevision;
}

int FramePacket::DrawCalls() const {
    return static_cast<int>(opaque.size() + (shadows.quadCount ? 1 : 0) + transparent.size() + ui.size());
}

}  // namespace engine
