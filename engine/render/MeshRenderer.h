#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Material.h"

namespace engine {

class Mesh;
class MeshBatches;
class Rigidbody;

/// Draws a mesh with a material. Opaque renderers of the same mesh and texture share one instanced
/// draw; a standing one costs only a check of its transform's and material's change counters.
/// Under a rigid body (on its object or above, looked up when the renderer is enabled) it is drawn
/// at the body's interpolated pose, so motion stays smooth between physics steps. While drawn it listens to
/// its transform and material: a still renderer is not looked at by the frame until one of them changes.
class MeshRenderer final : public Component, private TransformListener, private MaterialListener {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material = nullptr);

    void OnEnable() override;
    void OnDisable() override;

    const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<const Mesh> mesh);

    /// The material drawn: shared with every renderer given the same one, or this renderer's own
    /// copy once material() has made it.
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    /// Draws with this material from now on, shared; an own copy made before is dropped.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// This renderer's own copy of its material, made on first access, so it can change alone.
    Material& material();
    bool hasOwnMaterial() const { return ownsMaterial_; }

    /// Casts a soft blob shadow onto the light's shadow plane.
    void SetCastShadows(bool cast);
    /// Among transparent things, a higher order draws later (on top); distance sorts within an order.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    /// The body's in-between placement for this frame; false when the transform is the truth.
    bool InterpolatedMatrix(Matrix4& out) const;
    /// Where it is drawn this frame.
    Matrix4 DrawnMatrix() const;

private:
    friend class RenderSystem;
    friend class MeshBatches;
    static constexpr uint32_t kNone = UINT32_MAX;
    /// The renderer holds another material now; old (null when it had none) is still alive.
    void MaterialSwapped(Material* old);
    void OnTransformChanged(Transform& transform) override;
    void OnMaterialChanged(const Material& material) override;

    std::shared_ptr<const Mesh> mesh_;
    std::shared_ptr<Material> material_;
    Handle<Rigidbody> body_;
    bool ownsMaterial_ = false;
    bool castShadows_ = false;
    int sortingOrder_ = 0;
    bool registered_ = false;
    uint32_t batch_ = kNone;  // index of its opaque batch, or kNone while it is blended
    uint32_t slot_ = kNone;   // in the batch or the blended list
    uint32_t shadowSlot_ = kNone;
    uint32_t awakeSlot_ = kNone;      // among the batched renderers to look at in the next frame
    MeshBatches* batches_ = nullptr;  // while in an opaque batch or the blended list
};

}  // namespace engine
