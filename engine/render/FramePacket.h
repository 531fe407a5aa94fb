#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Material.h"

namespace engine {

class GpuSlot;
class Mesh;
class Texture;

/// One mesh instance as the GPU reads it: 80 bytes.
struct InstanceData {
    Matrix4 model{1.0f};
    Vector4 color{1.0f};
};

/// Instances of one mesh with one texture and shading, in one draw call.
struct MeshDraw {
    const Mesh* mesh = nullptr;
    const Texture* texture = nullptr;  // null draws untextured
    Shading shading = Shading::Lit;
    const std::vector<InstanceData>* instances = nullptr;
    uint32_t first = 0;
    uint32_t count = 0;
    /// A persistent batch keeps its upload here and re-uploads when the revision moves; null streams.
    GpuSlot* instanceBuffer = nullptr;
    uint32_t instanceRevision = 0;
};

enum class QuadStyle : uint8_t { Textured, Text, Blob };

/// A camera-facing or placed quad of the world: sprites, particles, text glyphs, blob shadows.
struct QuadVertex {
    Vector3 position{0.0f};
    Vector2 uv{0.0f};
    Vector4 color{1.0f};
    Vector4 outlineColor{0.0f};
    float outlineEdge = 0.5f;  // text: the atlas value where the outline begins (0.5 is none)
    float style = 0.0f;        // QuadStyle
};

/// A run of quads (four vertices each) sharing a texture; the style is per vertex.
struct QuadDraw {
    const Texture* texture = nullptr;
    uint32_t firstQuad = 0;
    uint32_t quadCount = 0;
};

/// One sorted item of the transparent pass: a mesh run or a quad run.
struct TransparentDraw {
    bool isMesh = true;
    MeshDraw mesh;
    QuadDraw quads;
};

/// Overlay vertex, in screen pixels with the origin bottom-left.
struct UiVertex {
    Vector2 position{0.0f};
    Vector2 uv{0.0f};
    Vector4 color{1.0f};
    Vector4 outlineColor{0.0f};
    Vector2 local{0.0f};     // pixels from the rectangle's centre, before rotation
    Vector2 halfSize{0.0f};  // of the rounded rectangle
    float cornerRadius = 0.0f;
    float fillEdge = 0.0f;     // local x beyond which nothing is drawn
    float outlineEdge = 0.5f;  // text only
    float style = 0.0f;        // 0: quad, 1: text
};

/// A run of overlay quads sharing a sprite texture (null: any) and the overlay font's atlas.
struct UiDraw {
    const Texture* texture = nullptr;
    uint32_t firstQuad = 0;
    uint32_t quadCount = 0;
};

/// Everything one frame draws, prepared on the CPU; a backend only turns it into GPU calls.
struct FramePacket {
    ScreenSize viewport;
    Color clearColor{0, 0, 0, 1};
    bool hasCamera = false;
    Matrix4 view{1.0f};
    Matrix4 projection{1.0f};
    Vector3 cameraPosition{0.0f};

    Vector3 toLight{0.0f, 1.0f, 0.0f};  // unit direction toward the light
    Color lightColor{1, 1, 1, 1};
    Color ambientColor{0.4f, 0.4f, 0.4f, 1};

    std::vector<MeshDraw> opaque;
    QuadDraw shadows;                          // blob shadows, after the opaque pass
    std::vector<TransparentDraw> transparent;  // back to front
    std::vector<InstanceData> transientInstances;
    std::vector<QuadVertex> quadVertices;

    // The overlay is kept from frame to frame and rebuilt only when the UI's list changed.
    const Texture* uiFontAtlas = nullptr;
    std::vector<UiDraw> ui;
    std::vector<UiVertex> uiVertices;
    uint32_t uiRevision = 0;

    /// Clears all but the overlay.
    void Clear();
    void ClearOverlay();
    /// One per mesh run, quad run and overlay run.
    int DrawCalls() const;
};

}  // namespace engine
