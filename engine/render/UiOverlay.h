#pragma once

namespace engine {

struct FramePacket;
struct UiDrawList;

/// Turns the UI's draw list into overlay quads, laying its text out with DejaVu Sans Bold; runs
/// of items that can share a draw call are merged.
void AppendOverlay(const UiDrawList& list, FramePacket& frame);

}  // namespace engine
