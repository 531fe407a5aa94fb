#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/SceneSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/FramePacket.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBatches.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SlotList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

namespace engine {

struct UiDrawList;

/// Draws the scene after LateUpdate: steps the live particle systems, prepares the frame (opaque
/// batches, blob shadows, transparent things back to front, the UI overlay) and hands it to the
/// backend. Renderers join it while enabled; nothing here visits a renderer that has no reason to.
class RenderSystem final : public SceneSystem {
public:
    explicit RenderSystem(Scene& scene);
    ~RenderSystem() override;

    void Draw() override;

    /// Frames go to a null backend until a window sets a GL one.
    void SetBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend& backend() { return *backend_; }
    /// False while frames run that nobody will see (a run stepping faster than it shows): they are
    /// prepared as every frame is, but not handed to the backend.
    void SetPresenting(bool presenting) { presenting_ = presenting; }
    /// False where no frame is ever drawn or read (a headless run): frames are not prepared at all. Particle
    /// systems still step, for what they emit draws on the game's random generator.
    void SetPreparing(bool preparing) { preparing_ = preparing; }
    /// Drawn over the scene in place of the UI system's list (tools and tests), laid out again every
    /// frame; null restores the UI system's, which is laid out again only when it changed.
    void SetOverlay(const UiDrawList* overlay) { overlay_ = overlay; }

    struct Stats {
        int drawCalls = 0;
        uint64_t instancesWritten = 0;  // since the start: a standing scene adds none
        size_t meshRenderers = 0;
        size_t meshRenderersLookedAt = 0;  // by the last frame: a standing scene looks at none
        size_t liveParticleSystems = 0;
    };
    Stats stats() const;
    /// The first enabled camera on an active object tagged "MainCamera" (see Camera::Main).
    Camera* MainCamera() const;
    /// What the last frame prepared.
    const FramePacket& lastFrame() const { return frame_; }

    // Renderers call these as they are enabled and disabled.
    void Add(MeshRenderer& renderer);
    void Remove(MeshRenderer& renderer);
    void MaterialSwapped(MeshRenderer& renderer, Material* old) { meshes_.MaterialSwapped(renderer, old); }
    void Add(SpriteRenderer& renderer) { sprites_.Add(renderer); }
    void Remove(SpriteRenderer& renderer) { sprites_.Remove(renderer); }
    void Add(TextLabel& label) { labels_.Add(label); }
    void Remove(TextLabel& label) { labels_.Remove(label); }
    void Add(Camera& camera) { cameras_.Add(camera); }
    void Remove(Camera& camera) { cameras_.Remove(camera); }
    void Add(Light& light) { lights_.Add(light); }
    void Remove(Light& light) { lights_.Remove(light); }
    /// A particle system with work to do is stepped every frame until it has none.
    void SetLive(ParticleSystem& system) { particles_.Add(system); }
    void Remove(ParticleSystem& system) { particles_.Remove(system); }

private:
    void StepParticles();
    void PrepareFrame();
    void SetView(const Camera& camera);
    void SetLight();
    void AddShadows(const Light* light);
    void AddTransparent();
    void PrepareOverlay();

    std::unique_ptr<RenderBackend> backend_;
    const UiDrawList* overlay_ = nullptr;
    bool presenting_ = true;
    bool preparing_ = true;
    const UiDrawList* overlayBuiltFrom_ = nullptr;
    uint64_t overlayBuild_ = UINT64_MAX;  // the UI system's build count the overlay was made from
    FramePacket frame_;
    MeshBatches meshes_;
    SlotList<MeshRenderer, &MeshRenderer::shadowSlot_> shadowCasters_;
    SlotList<SpriteRenderer, &SpriteRenderer::slot_> sprites_;
    SlotList<TextLabel, &TextLabel::slot_> labels_;
    SlotList<Camera, &Camera::slot_> cameras_;
    SlotList<Light, &Light::slot_> lights_;
    SlotList<ParticleSystem, &ParticleSystem::slot_> particles_;
    Vector3 cameraRight_{1, 0, 0}, cameraUp_{0, 1, 0}, cameraForward_{0, 0, 1};
};

}  // namespace engine
