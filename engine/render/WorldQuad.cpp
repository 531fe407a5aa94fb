/*
 * Packs quads into a vertex list, four vertices each, ordered to suit an index pattern of 0, 1, 2
 * and 0, 2, 3.
 */
#include "engine/render/WorldQuad.h"

namespace engine {

void AppendWorldQuad(std::vector<QuadVertex>& out, const Vector3 (&corners)[4], Vector2 uvMin, Vector2 uvMax,
                     const Color& color, QuadStyle style, const Color& outlineColor, float outlineEdge) {
    // Same order as the corners, so uvMin lands on the first corner and uvMax on the one
    // diagonally opposite.
    const Vector2 uvs[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
    for (int i = 0; i < 4; ++i)
        out.push_back({corners[i], uvs[i], color.ToVector4(), outlineColor.ToVector4(), outlineEdge,
                       static_cast<float>(style)});
}

void AppendLocalQuad(std::vector<QuadVertex>& out, const Matrix4& localToWorld, Vector2 min, Vector2 max,
                     Vector2 uvMin, Vector2 uvMax, const Color& color, QuadStyle style,
                     const Color& outlineColor, float outlineEdge) {
    // The w of 1 makes the matrix's translation apply; z is 0 on the local plane.
    const auto world = [&](float x, float y) { return Vector3(localToWorld * Vector4(x, y, 0.0f, 1.0f)); };
    const Vector3 corners[4] = {world(min.x, min.y), world(max.x, min.y), world(max.x, max.y),
                                world(min.x, max.y)};
    AppendWorldQuad(out, corners, uvMin, uvMax, color, style, outlineColor, outlineEdge);
}

}  // namespace engine
