/*
 * Connects a component's mesh, material and body to the render system. It registers on enable if
 * it has a mesh, and changes to what it draws are passed on while it is registered. Transform and
 * material callbacks only wake it in its batches; the instance is rewritten later, when the frame
 * is collected.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBatches.h"
#include "engine/render/RenderSystem.h"

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material)
    : mesh_(std::move(mesh)), material_(material ? std::move(material) : Material::Default()) {}

// Without a mesh it stays unregistered; SetMesh adds it once one arrives.
void MeshRenderer::OnEnable() {
    if (mesh_) scene().System<RenderSystem>().Add(*this);
}

void MeshRenderer::OnDisable() {
    if (auto* system = scene().FindSystem<RenderSystem>()) system->Remove(*this);
}

// Batches do not watch for a new mesh, so the renderer leaves and joins again to be placed under
// the new key. A null mesh just leaves it out.
void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> mesh) {
    if (mesh == mesh_) return;
    auto* system = registered_ ? scene().FindSystem<RenderSystem>() : nullptr;
    if (system) system->Remove(*this);
    mesh_ = std::move(mesh);
    if (mesh_ && isActiveAndEnabled()) scene().System<RenderSystem>().Add(*this);
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    const std::shared_ptr<Material> old =
        std::move(material_);  // alive until the renderer stops listening to it
    material_ = material ? std::move(material) : Material::Default();
    ownsMaterial_ = false;
    MaterialSwapped(old.get());
}

// The copy has its own revision and no listeners, so the swap must be announced. Later calls
// return the same copy; SetSharedMaterial lets go of it, so don't keep the reference past that.
Material& MeshRenderer::material() {
    if (!ownsMaterial_) {
        const std::shared_ptr<Material> old = material_;
        material_ = std::make_shared<Material>(old ? *old : *Material::Default());
        ownsMaterial_ = true;
        MaterialSwapped(old.get());
    }
    return *material_;
}

// Unregistered, it is not listening to any material, so there is nothing to hand over.
void MeshRenderer::MaterialSwapped(Material* old) {
    if (registered_)
        if (auto* system = scene().FindSystem<RenderSystem>()) system->MaterialSwapped(*this, old);
}

void MeshRenderer::OnTransformChanged(Transform&) {
    // Once awake, further changes before the next frame cost only this comparison.
    if (awakeSlot_ == kNone && batches_) batches_->Wake(*this);
}

void MeshRenderer::OnMaterialChanged(const Material&) {
    if (awakeSlot_ == kNone && batches_) batches_->Wake(*this);
}

// Remove runs under the old flag and Add under the new one.
void MeshRenderer::SetCastShadows(bool cast) {
    if (cast == castShadows_) return;
    auto* system = registered_ ? scene().FindSystem<RenderSystem>() : nullptr;
    if (system) system->Remove(*this);
    castShadows_ = cast;
    if (system) system->Add(*this);
}

}  // namespace engine

namespace engine {

// When this returns false, out is not to be used. The handle can outlive its body, hence the
// second null test.
bool MeshRenderer::InterpolatedMatrix(Matrix4& out) const {
    if (body_.id().IsNull()) return false;
    const Rigidbody* body = body_.Get();
    return body && body->DrawnMatrix(transform(), out);
}

Matrix4 MeshRenderer::DrawnMatrix() const {
    Matrix4 m;
    return InterpolatedMatrix(m) ? m : transform().localToWorldMatrix();
}

}  // namespace engine
