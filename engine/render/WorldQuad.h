#pragma once

#include <vector>

#include "engine/render/FramePacket.h"

namespace engine {

/// Appends one quad from its four world corners (bottom-left, bottom-right, top-right, top-left).
void AppendWorldQuad(std::vector<QuadVertex>& out, const Vector3 (&corners)[4], Vector2 uvMin, Vector2 uvMax,
                     const Color& color, QuadStyle style, const Color& outlineColor = {},
                     float outlineEdge = 0.5f);

/// The same for a rectangle of a node's local XY plane.
void AppendLocalQuad(std::vector<QuadVertex>& out, const Matrix4& localToWorld, Vector2 min, Vector2 max,
                     Vector2 uvMin, Vector2 uvMax, const Color& color, QuadStyle style,
                     const Color& outlineColor = {}, float outlineEdge = 0.5f);

}  // namespace engine
