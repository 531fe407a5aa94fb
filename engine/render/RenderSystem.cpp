/*
 * Gathers what the scene's renderers show into one frame packet and hands it to a backend. Draw
 * steps the live particle systems first, then fills frame_ with the view, light, opaque meshes,
 * blob shadows, sorted transparent draws and the UI overlay. The order matters: shadows read the
 * light direction set just before them, and transparent sorting reads the camera's position and
 * forward axis. Shadows and transparent items append to the same quad vertex list, so each draw
 * refers to its part by first quad and count.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Font.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/UiOverlay.h"
#include "engine/render/WorldQuad.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// Stands in when the scene has no light. It is normalised like a transform's axis, and its steep
// slant still lets shadows lean.
const Vector3 kDefaultToLight = glm::normalize(Vector3(-0.35f, 1.0f, -0.55f));

// The world box around a mesh's local box under a transform.
Bounds WorldBounds(const Bounds& local, const Matrix4& m) {
    const Vector3 centre(m * Vector4(local.center, 1.0f));
    Vector3 extents(0.0f);
    for (int axis = 0; axis < 3; ++axis) extents += glm::abs(Vector3(m[axis])) * local.extents[axis];
    return {centre, extents * 2.0f};
}

}  // namespace

RenderSystem::RenderSystem(Scene& scene) : SceneSystem(scene), backend_(std::make_unique<NullBackend>()) {}

RenderSystem::~RenderSystem() = default;

// Passing null goes back to the headless backend, so backend_ is never empty and Draw and stats
// can use it unchecked.
void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<NullBackend>();
}

// The draw calls are those of the last Render, and the last figure counts live particle systems,
// not particles.
RenderSystem::Stats RenderSystem::stats() const {
    return {backend_->drawCalls(), meshes_.instancesWritten(), meshes_.renderers(), meshes_.lookedAt(),
            particles_.size()};
}

// The first camera in the list with the main tag wins; without one the result is null and
// PrepareFrame shows no scene.
Camera* RenderSystem::MainCamera() const {
    for (Camera* camera : cameras_.items())
        if (camera->gameObject().CompareTag(Camera::kMainCameraTag)) return camera;
    return nullptr;
}

// A renderer without a mesh is not registered, which lets AddShadows use a caster's mesh without a
// check. The registered flag makes a repeated Add or Remove harmless to the lists.
void RenderSystem::Add(MeshRenderer& renderer) {
    if (renderer.registered_ || !renderer.mesh_) return;
    renderer.registered_ = true;
    renderer.body_ = renderer.gameObject().GetComponentInParent<Rigidbody>();
    meshes_.Add(renderer);
    if (renderer.castShadows_) shadowCasters_.Add(renderer);
}

void RenderSystem::Remove(MeshRenderer& renderer) {
    if (!renderer.registered_) return;
    renderer.registered_ = false;
    meshes_.Remove(renderer);
    shadowCasters_.Remove(renderer);
}

void RenderSystem::Draw() {
    // Particles advance even when no frame is being prepared, so effects keep time and finished
    // systems still leave the list.
    StepParticles();
    if (!preparing_) return;
    PrepareFrame();
    if (presenting_) backend_->Render(frame_);
}

void RenderSystem::StepParticles() {
    const auto& live = particles_.items();
    // Runs backwards because a finished system is removed from the very list being walked; the
    // entries still to be visited keep their places.
    for (size_t i = live.size(); i-- > 0;)
        if (ParticleSystem* system = live[i]; !system->Step()) particles_.Remove(*system);
}

void RenderSystem::PrepareOverlay() {
    const UiDrawList* list = overlay_;
    // The largest value means "no build number": a list set through overlay_ carries none, so it
    // is appended afresh each frame.
    uint64_t build = UINT64_MAX;
    if (!list)
        if (UiSystem* ui = scene_.FindSystem<UiSystem>()) {
            ui->Refresh();  // systems run in creation order: the UI's own Draw may come after this one
            list = &ui->drawList();
            build = ui->rebuildCount();
        }
    // The UI's list is reused while both its address and its rebuild count are unchanged.
    // Returning here counts on the overlay appended in an earlier frame still being in frame_.
    if (list && list == overlayBuiltFrom_ && build == overlayBuild_ && build != UINT64_MAX) return;
    frame_.ClearOverlay();
    if (list) AppendOverlay(*list, frame_);
    overlayBuiltFrom_ = list;
    overlayBuild_ = build;
}

void RenderSystem::PrepareFrame() {
    frame_.Clear();
    frame_.viewport = scene_.screen();
    meshes_.Collect(frame_.opaque);
    const Camera* camera = MainCamera();
    if (camera) {
        SetView(*camera);
        SetLight();
        AddShadows(lights_.size() ? lights_.items().front() : nullptr);
        AddTransparent();
    } else {
        frame_.clearColor = Color::Black();
        // The opaque meshes were collected before the camera was looked up, so they are dropped
        // again. The overlay is still prepared below, over black.
        frame_.opaque.clear();
    }
    PrepareOverlay();
}

void RenderSystem::SetView(const Camera& camera) {
    frame_.hasCamera = true;
    frame_.view = camera.worldToCameraMatrix();
    frame_.projection = camera.projectionMatrix();
    frame_.clearColor = camera.backgroundColor();
    const Transform& t = camera.transform();
    frame_.cameraPosition = t.position();
    cameraRight_ = t.right();
    cameraUp_ = t.up();
    cameraForward_ = t.forward();
}

void RenderSystem::SetLight() {
    if (lights_.size() == 0) {
        frame_.toLight = kDefaultToLight;
        frame_.lightColor = {0.9f, 0.9f, 0.88f, 1.0f};
        frame_.ambientColor = {0.45f, 0.47f, 0.52f, 1.0f};
        return;
    }
    // Only the first light in the list counts. It shines along its forward axis, so the direction
    // toward it is the reverse.
    const Light& light = *lights_.items().front();
    frame_.toLight = -light.transform().forward();
    frame_.lightColor = light.color_ * light.intensity_;
    frame_.ambientColor = light.ambient_;
}

void RenderSystem::AddShadows(const Light* light) {
    const float plane = light ? light->shadowPlane_ : 0.0f;
    const float strength = light ? light->shadowStrength_ : 0.5f;
    if (strength <= 0.0f || shadowCasters_.size() == 0) return;
    // Shadows lean away from the light a little, as far as the light's slant carries them.
    const Vector3 toLight = frame_.toLight;
    // The sideways shift for each unit of height. The default light gives (0.35, 0.55). A light
    // close to the horizon would throw shadows very far, so at 0.2 or below they stay straight
    // under the caster.
    const Vector2 lean = toLight.y > 0.2f ? -Vector2(toLight.x, toLight.z) / toLight.y : Vector2(0.0f);
    frame_.shadows.firstQuad = static_cast<uint32_t>(frame_.quadVertices.size() / 4);
    for (MeshRenderer* caster : shadowCasters_.items()) {
        const Bounds box = WorldBounds(caster->mesh_->bounds(), caster->DrawnMatrix());
        const float height = std::max(box.min().y - plane, 0.0f);
        // A box wholly below the shadow plane casts nothing; one that straddles it counts as
        // touching, with height 0.
        if (box.max().y < plane) continue;
        // The blob widens and fades as the caster rises. With extents of 0.5 at a height of 2, the
        // radius is 0.5 * 1.4 = 0.7 and the fade is 1 - 2 / 4.8, about 0.58.
        const float radius = std::max(box.extents.x, box.extents.z) * (1.1f + 0.15f * height);
        const float fade = 1.0f - std::min(height / (2.0f + 4.0f * radius), 1.0f);
        if (fade <= 0.0f) continue;
        const Vector2 centre =
            Vector2(box.center.x, box.center.z) + lean * std::min(box.center.y - plane, radius);
        // Lifted slightly so that it doesn't flicker against a floor lying in the same plane.
        const float y = plane + 0.002f;
        const Vector3 corners[4] = {{centre.x - radius, y, centre.y - radius},
                                    {centre.x + radius, y, centre.y - radius},
                                    {centre.x + radius, y, centre.y + radius},
                                    {centre.x - radius, y, centre.y + radius}};
        AppendWorldQuad(frame_.quadVertices, corners, {-1, -1}, {1, 1}, {0, 0, 0, strength * fade},
                        QuadStyle::Blob);
    }
    frame_.shadows.quadCount =
        static_cast<uint32_t>(frame_.quadVertices.size() / 4) - frame_.shadows.firstQuad;
}

// Lists everything blended as one kind of item, sorts it, then writes the draws in that order,
// merging neighbours that can share a call.
void RenderSystem::AddTransparent() {
    enum class Kind : uint8_t { Mesh, Sprite, Label, Particles };
    struct Item {
        int order;
        float depth;
        Kind kind;
        uint32_t index;  // in the order found: ties keep it, without the buffer std::stable_sort allocates
        const void* what;
    };
    static std::vector<Item> items;  // reused storage
    items.clear();
    const auto depthOf = [&](const Vector3& p) {
        // Depth is measured along the view direction, not as the straight distance, so items side
        // by side in a plane facing the camera count as equally far.
        return glm::dot(p - frame_.cameraPosition, cameraForward_);
    };
    const auto add = [&](int order, float depth, Kind kind, const void* what) {
        items.push_back({order, depth, kind, static_cast<uint32_t>(items.size()), what});
    };
    for (const MeshRenderer* r : meshes_.blended())
        add(r->sortingOrder_, depthOf(r->transform().position()), Kind::Mesh, r);
    for (const SpriteRenderer* s : sprites_.items())
        if (s->sprite_.texture) add(s->sortingOrder_, depthOf(s->transform().position()), Kind::Sprite, s);
    for (const TextLabel* l : labels_.items())
        if (!l->text_.empty()) add(l->sortingOrder_, depthOf(l->transform().position()), Kind::Label, l);
    for (const ParticleSystem* p : particles_.items())
        if (p->particleCount() > 0)
            add(p->settings.sortingOrder, depthOf(p->worldCentre()), Kind::Particles, p);
    // A lower sorting order is drawn first, and within one order the farther item, so nearer ones
    // blend over it. Depths 12 and 5 in order 0 and 20 in order 1 come out as 12, 5, 20.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.index < b.index;
    });

    auto& draws = frame_.transparent;
    for (const Item& item : items) {
        if (item.kind == Kind::Mesh) {
            const auto& r = *static_cast<const MeshRenderer*>(item.what);
            const Material& m = *r.material_;
            const auto first = static_cast<uint32_t>(frame_.transientInstances.size());
            frame_.transientInstances.push_back({r.DrawnMatrix(), m.color().ToVector4()});
            // Only the latest draw is considered, since joining an earlier one would break the
            // sorted order. Its instances lie next to the new one, as each mesh item adds exactly
            // one. Colour is stored per instance and needn't match.
            if (!draws.empty() && draws.back().isMesh) {
                MeshDraw& last = draws.back().mesh;
                if (last.mesh == r.mesh_.get() && last.texture == m.texture().get() &&
                    last.shading == m.shading()) {
                    ++last.count;
                    continue;
                }
            }
            // Holds a pointer to the vector plus an index, not to an element, so it survives the
            // vector growing as later meshes are added.
            draws.push_back(
                {true,
                 {r.mesh_.get(), m.texture().get(), m.shading(), &frame_.transientInstances, first, 1},
                 {}});
            continue;
        }
        const auto firstQuad = static_cast<uint32_t>(frame_.quadVertices.size() / 4);
        const Texture* texture = nullptr;
        if (item.kind == Kind::Sprite) {
            const auto& s = *static_cast<const SpriteRenderer*>(item.what);
            s.AppendQuads(frame_.quadVertices);
            texture = s.sprite_.texture.get();
        } else if (item.kind == Kind::Label) {
            const auto& l = *static_cast<const TextLabel*>(item.what);
            l.AppendQuads(frame_.quadVertices);
            texture = l.resolvedFont() ? l.resolvedFont()->atlas().get() : nullptr;
        } else {
            const auto& p = *static_cast<const ParticleSystem*>(item.what);
            p.AppendQuads(frame_.quadVertices, cameraRight_, cameraUp_);
            texture = p.settings.texture ? p.settings.texture.get() : ParticleSystem::DefaultTexture().get();
        }
        const auto count = static_cast<uint32_t>(frame_.quadVertices.size() / 4) - firstQuad;
        // An item may add no quads, such as a system whose particles have all shrunk to nothing.
        // Skipping it avoids an empty draw that could also split a batch.
        if (count == 0) continue;
        // Quads of the same texture in a row become one call: three sprites of one quad each give
        // a count of 3. Their vertices are contiguous because nothing else has appended quads
        // since that draw.
        if (!draws.empty() && !draws.back().isMesh && draws.back().quads.texture == texture) {
            draws.back().quads.quadCount += count;
            continue;
        }
        draws.push_back({false, {}, {texture, firstQuad, count}});
    }
}

}  // namespace engine
