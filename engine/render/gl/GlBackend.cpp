/*
 * Draws a frame packet through three programs: instanced meshes, world quads and the overlay.
 * Render begins the offscreen target, clears it, uploads the frame's vertex streams, draws the
 * scene if there is a camera, then the overlay, and presents. The draw helpers rely on that order,
 * because the vertex arrays and the shared quad index buffer they use are prepared by the upload
 * step. Meshes, textures and revisioned buffers are uploaded lazily through GPU slots, which are
 * tied to the context number registered in Create and cleared in the destructor.
 */
#include "engine/render/gl/GlBackend.h"

#include "engine/render/gl/GlApi.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/FramePacket.h"
#include "engine/render/GpuSlot.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlResources.h"
#include "engine/render/gl/GlShaders.h"
#include "engine/render/gl/GlTarget.h"

namespace engine {

namespace {

// With a buffer bound, GL reads its pointer arguments as byte offsets into that buffer.
const void* At(size_t offset) {
    return reinterpret_cast<const void*>(offset);
}

// Counts from 1, which leaves 0 free to mean that no context is live, as the destructor of
// GlBackend sets it.
uint32_t NextContextId() {
    static uint32_t last = 0;
    return ++last;
}

// A vertex buffer refilled every frame; glBufferData each time lets the driver hand out fresh
// storage instead of waiting for last frame's draws.
struct StreamBuffer {
    GLuint name = 0;
    // Leaves the buffer bound to GL_ARRAY_BUFFER, which the attribute setup after it depends on.
    // The name is made on first use, so a GL context must be current by then.
    void Fill(const void* data, size_t bytes) {
        if (!name) glGenBuffers(1, &name);
        glBindBuffer(GL_ARRAY_BUFFER, name);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_STREAM_DRAW);
    }
    ~StreamBuffer() {
        if (name) glDeleteBuffers(1, &name);
    }
};

}  // namespace

// Owns the GL objects of one backend. The programs and stream buffers delete their names in their
// own destructors, so the context must still be current when this is destroyed.
struct GlBackend::State {
    uint32_t context = NextContextId();
    gl::Program mesh, quad, ui;
    gl::Target target;
    StreamBuffer transientInstances, quadVertices;
    GpuSlot uiVertices;  // kept until the overlay changes
    GLuint quadVao = 0, uiVao = 0, quadIndices = 0;
    size_t quadIndexCapacity = 0;  // quads the index buffer covers
    int drawCalls = 0;

    ~State() {
        if (quadVao) glDeleteVertexArrays(1, &quadVao);
        if (uiVao) glDeleteVertexArrays(1, &uiVao);
        if (quadIndices) glDeleteBuffers(1, &quadIndices);
    }

    void BindTexture(int unit, const Texture* texture) {
        // The unit has to be selected first, since TextureName may bind and upload on whichever
        // unit is active. A null texture becomes white, which leaves the vertex colour unchanged
        // when multiplied.
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, gl::TextureName(texture ? *texture : *Texture::White()));
    }

    // Quads share one index pattern (two triangles per four vertices); grown as needed.
    void EnsureQuadIndices(size_t quads) {
        if (quads <= quadIndexCapacity) return;
        // At least doubles, so slowly growing frames rebuild rarely: from 256 quads, a need for
        // 300 gives 512.
        quadIndexCapacity = std::max<size_t>(quads, quadIndexCapacity * 2);
        std::vector<uint32_t> indices;
        indices.reserve(quadIndexCapacity * 6);
        // Quad 1 yields 4, 5, 6 and 4, 6, 7. The pattern does not depend on vertex data, so both
        // quad streams can use it.
        for (uint32_t q = 0; q < quadIndexCapacity; ++q)
            for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + k);
        if (!quadIndices) glGenBuffers(1, &quadIndices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
    }

    // Sets the per-frame uniforms of the mesh and quad programs together. Uniform values stay with
    // their program, so the draws that follow only need Use and whatever changes per draw.
    void SetupMeshUniforms(const FramePacket& f) {
        mesh.Use();
        const Matrix4 viewProjection = f.projection * f.view;
        glUniformMatrix4fv(mesh.Uniform("u_viewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
        glUniform3fv(mesh.Uniform("u_toLight"), 1, glm::value_ptr(f.toLight));
        glUniform3f(mesh.Uniform("u_lightColor"), f.lightColor.r, f.lightColor.g, f.lightColor.b);
        glUniform3f(mesh.Uniform("u_ambient"), f.ambientColor.r, f.ambientColor.g, f.ambientColor.b);
        glUniform3fv(mesh.Uniform("u_cameraPosition"), 1, glm::value_ptr(f.cameraPosition));
        glUniform1i(mesh.Uniform("u_texture"), 0);
        quad.Use();
        glUniformMatrix4fv(quad.Uniform("u_viewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
        glUniform1i(quad.Uniform("u_texture"), 0);
    }

    void DrawMeshes(const MeshDraw& d) {
        if (d.count == 0) return;
        mesh.Use();
        glUniform1f(mesh.Uniform("u_lit"), d.shading == Shading::Lit ? 1.0f : 0.0f);
        BindTexture(0, d.texture);
        // Leaves the mesh's vertex array bound, so the instance attributes below are recorded in
        // it. They are set again for each draw because the buffer and the offset can differ
        // between draws of the same mesh.
        const int indexCount = gl::BindMesh(*d.mesh);
        // Instances come either from a buffer that persists across frames and is refreshed when
        // its revision moves, or from the transient buffer filled in UploadFrameStreams.
        if (d.instanceBuffer) {
            gl::BindBuffer(*d.instanceBuffer, d.instanceRevision, d.instances->data(),
                           d.instances->size() * sizeof(InstanceData));
        } else {
            glBindBuffer(GL_ARRAY_BUFFER, transientInstances.name);
        }
        // GL 3.3 and ES 3.0 have no base-instance draw, so the first instance is chosen by
        // shifting the attribute offsets: first = 5 starts five InstanceData sizes in.
        const size_t base = d.first * sizeof(InstanceData);
        // A mat4 takes four attribute slots, one per column, here 3 to 6; the vertex shader puts
        // them together again. A divisor of 1 advances them once per instance instead of once per
        // vertex.
        for (int column = 0; column < 4; ++column) {
            glEnableVertexAttribArray(3 + column);
            glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                                  At(base + offsetof(InstanceData, model) + sizeof(Vector4) * column));
            glVertexAttribDivisor(3 + column, 1);
        }
        glEnableVertexAttribArray(7);
        glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                              At(base + offsetof(InstanceData, color)));
        glVertexAttribDivisor(7, 1);
        glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(d.count));
        ++drawCalls;
    }

    void DrawQuads(const QuadDraw& d) {
        if (d.quadCount == 0) return;
        quad.Use();
        BindTexture(0, d.texture);
        glBindVertexArray(quadVao);
        // Six indices of four bytes per quad: firstQuad = 3 starts at index 18, byte 72.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(d.quadCount * 6), GL_UNSIGNED_INT,
                       At(d.firstQuad * 6 * sizeof(uint32_t)));
        ++drawCalls;
    }

    void UploadFrameStreams(const FramePacket& f) {
        // The world quads and the overlay share one index buffer, so it must cover the larger of
        // the two.
        const size_t quads = std::max(f.quadVertices.size(), f.uiVertices.size()) / 4;
        // Runs before the vertex arrays are set up, because quadIndices is 0 until this first
        // creates it. The floor of 256 quads spares small frames repeated growth.
        EnsureQuadIndices(std::max<size_t>(quads, 256));
        transientInstances.Fill(f.transientInstances.data(),
                                f.transientInstances.size() * sizeof(InstanceData));
        glBindVertexArray(quadVao);
        quadVertices.Fill(f.quadVertices.data(), f.quadVertices.size() * sizeof(QuadVertex));
        // The element buffer binding is part of the vertex array's state, so it is made once
        // inside quadVao and once inside uiVao. The draws then only bind the array.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices);
        // The last entry reads two floats starting at outlineEdge, the edge and the style behind
        // it, which arrive in the shader as a_params. The two members must stay adjacent.
        const struct {
            GLint size;
            size_t offset;
        } quadLayout[] = {{3, offsetof(QuadVertex, position)},
                          {2, offsetof(QuadVertex, uv)},
                          {4, offsetof(QuadVertex, color)},
                          {4, offsetof(QuadVertex, outlineColor)},
                          {2, offsetof(QuadVertex, outlineEdge)}};
        for (GLuint i = 0; i < 5; ++i) {
            glEnableVertexAttribArray(i);
            glVertexAttribPointer(i, quadLayout[i].size, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                                  At(quadLayout[i].offset));
        }
        glBindVertexArray(uiVao);
        // Uploads only when uiRevision has moved, so an unchanged overlay costs just a bind. It
        // has to come before the attribute pointers, which capture the buffer bound at the time of
        // the call.
        gl::BindBuffer(uiVertices, f.uiRevision, f.uiVertices.data(), f.uiVertices.size() * sizeof(UiVertex));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices);
        // The last entry takes four floats from cornerRadius on: radius, fill edge, outline edge
        // and style.
        const struct {
            GLint size;
            size_t offset;
        } uiLayout[] = {{2, offsetof(UiVertex, position)},    {2, offsetof(UiVertex, uv)},
                        {4, offsetof(UiVertex, color)},       {4, offsetof(UiVertex, outlineColor)},
                        {2, offsetof(UiVertex, local)},       {2, offsetof(UiVertex, halfSize)},
                        {4, offsetof(UiVertex, cornerRadius)}};
        for (GLuint i = 0; i < 7; ++i) {
            glEnableVertexAttribArray(i);
            glVertexAttribPointer(i, uiLayout[i].size, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                                  At(uiLayout[i].offset));
        }
    }

    // Opaque meshes go first and fill the depth buffer; shadows and transparent items then test
    // against it without writing to it.
    void DrawScene(const FramePacket& f) {
        SetupMeshUniforms(f);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        // The camera's view mirrors Z (forward is +Z), so outward-counter-clockwise faces arrive clockwise.
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CW);
        glCullFace(GL_BACK);
        for (const MeshDraw& d : f.opaque) DrawMeshes(d);

        glEnable(GL_BLEND);
        // Alpha has its own factors so the target stays opaque: 0.5 drawn over 1.0 gives 0.5 + 1.0
        // * 0.5 = 1.0, where GL_SRC_ALPHA would give 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        // Blobs lie on the ground: the offset keeps them in front of it without z-fighting.
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1.0f, -4.0f);
        DrawQuads(f.shadows);
        glDisable(GL_POLYGON_OFFSET_FILL);

        // Drawn in the packet's order, which decides how overlapping items blend; nothing is
        // sorted here. Culling is on for meshes only, so quads show from both sides.
        for (const TransparentDraw& d : f.transparent) {
            if (d.isMesh) {
                glEnable(GL_CULL_FACE);
                DrawMeshes(d.mesh);
                glDisable(GL_CULL_FACE);
            } else {
                DrawQuads(d.quads);
            }
        }
        glDepthMask(GL_TRUE);
    }

    // Draws over the finished scene in list order, without depth testing. The font atlas stays on
    // unit 1 throughout, and only the sprite on unit 0 changes between runs.
    void DrawOverlay(const FramePacket& f) {
        if (f.ui.empty()) return;
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        ui.Use();
        glUniform2f(ui.Uniform("u_viewport"), static_cast<float>(f.viewport.width),
                    static_cast<float>(f.viewport.height));
        glUniform1i(ui.Uniform("u_sprite"), 0);
        glUniform1i(ui.Uniform("u_font"), 1);
        BindTexture(1, f.uiFontAtlas);
        glBindVertexArray(uiVao);
        for (const UiDraw& d : f.ui) {
            if (d.quadCount == 0) continue;
            BindTexture(0, d.texture);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(d.quadCount * 6), GL_UNSIGNED_INT,
                           At(d.firstQuad * 6 * sizeof(uint32_t)));
            ++drawCalls;
        }
    }
};

std::unique_ptr<GlBackend> GlBackend::Create(std::string& error) {
    if (!gl::IsDesktopGl() ? gl::ContextVersion() < 30 : gl::ContextVersion() < 33) {
        error = "OpenGL 3.3 or OpenGL ES 3.0 is needed; this context offers " +
                std::to_string(gl::ContextVersion());
        return nullptr;
    }
    auto state = std::make_unique<State>();
    // Stops at the first program that fails, so error keeps that program's message.
    if (!state->mesh.Build("mesh", gl::shaders::kMeshVertex, gl::shaders::kMeshFragment, error) ||
        !state->quad.Build("quad", gl::shaders::kQuadVertex, gl::shaders::kQuadFragment, error) ||
        !state->ui.Build("overlay", gl::shaders::kUiVertex, gl::shaders::kUiFragment, error))
        return nullptr;
    glGenVertexArrays(1, &state->quadVao);
    glGenVertexArrays(1, &state->uiVao);
    // Registered only after the programs have built, so a failed Create leaves the previously live
    // context in place.
    GpuSlot::SetLiveContext(state->context, gl::ReleaseSlot);
    return std::unique_ptr<GlBackend>(new GlBackend(std::move(state)));
}

GlBackend::GlBackend(std::unique_ptr<State> state) : state_(std::move(state)) {}

GlBackend::~GlBackend() {
    // Done while this context can still be the live one, since the release function is registered
    // along with it.
    state_->uiVertices.Release();
    // Names made under this context die with it; slots that still hold them read as stale.
    if (GpuSlot::liveContext() == state_->context) GpuSlot::SetLiveContext(0, nullptr);
}

int GlBackend::drawCalls() const {
    return state_->drawCalls;
}

void GlBackend::Render(const FramePacket& frame) {
    State& s = *state_;
    s.drawCalls = 0;
    s.target.Begin(frame.viewport.width, frame.viewport.height);
    glClearColor(frame.clearColor.r, frame.clearColor.g, frame.clearColor.b, 1.0f);
    // glClear obeys the depth mask, so writes must be on for the depth buffer to be cleared.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    s.UploadFrameStreams(frame);
    // Without a camera the overlay is still drawn, straight over the clear colour.
    if (frame.hasCamera) s.DrawScene(frame);
    s.DrawOverlay(frame);
    // Unbinds the last array so that later element buffer binds cannot alter it.
    glBindVertexArray(0);
    s.target.Present();
}

std::shared_ptr<Texture> GlBackend::ReadPixels() {
    return state_->target.Read();
}

}  // namespace engine
