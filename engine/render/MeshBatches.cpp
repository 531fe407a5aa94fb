/*
 * Keeps each renderer either in one opaque batch or in the blended list, and remembers where in
 * the renderer's batch_ and slot_. Transform and material changes put batched renderers on the
 * awake list; Collect refreshes those, moves the ones that no longer fit, and emits a draw per
 * batch that has members. A batch's members and instances are parallel arrays, so both must be
 * edited together. Any edit to the instances must raise the batch's revision, which tells the
 * backend to upload again.
 */
#include "engine/render/MeshBatches.h"

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"

namespace engine {

// Colour is left out because it travels per instance: a red and a blue material with the same
// texture and shading share a batch. The material must not be null.
MeshBatches::Key MeshBatches::KeyOf(const MeshRenderer& renderer) {
    const Material& material = *renderer.material_;
    return {renderer.mesh_.get(), material.texture().get(), material.shading()};
}

// Batches are never erased, even when empty, so an index stored in a renderer stays valid.
uint32_t MeshBatches::BatchFor(const Key& key) {
    for (uint32_t i = 0; i < batches_.size(); ++i)
        if (batches_[i]->key == key) return i;
    batches_.push_back(std::make_unique<Batch>());
    batches_.back()->key = key;
    return static_cast<uint32_t>(batches_.size() - 1);
}

// Records the change counters along with the data, so that a later Refresh can tell whether this
// instance is out of date.
void MeshBatches::Write(Member& member, InstanceData& instance) {
    member.transformChange = member.transform->changeCount();
    member.materialRevision = member.material->revision();
    instance.model = member.transform->localToWorldMatrix();
    const Color& c = member.material->color();
    instance.color = {c.r, c.g, c.b, c.a};
    ++written_;
}

void MeshBatches::Add(MeshRenderer& renderer) {
    if (!renderer.material_) renderer.material_ = Material::Default();
    renderer.batches_ = this;
    renderer.transform().AddListener(renderer);
    renderer.material_->AddListener(renderer);
    Place(renderer);
}

// The listener must leave the material it was added to, so material_ may not be replaced without
// MaterialSwapped while the renderer is here.
void MeshBatches::Remove(MeshRenderer& renderer) {
    Unplace(renderer);
    renderer.transform().RemoveListener(renderer);
    renderer.material_->RemoveListener(renderer);
    renderer.batches_ = nullptr;
}

void MeshBatches::Place(MeshRenderer& renderer) {
    if (renderer.material_->IsBlended()) {
        renderer.batch_ = MeshRenderer::kNone;
        renderer.slot_ = static_cast<uint32_t>(blended_.size());
        blended_.push_back(&renderer);
        return;
    }
    renderer.batch_ = BatchFor(KeyOf(renderer));
    Batch& batch = *batches_[renderer.batch_];
    renderer.slot_ = static_cast<uint32_t>(batch.members.size());
    // The zero counters are placeholders that Write fills in below.
    batch.members.push_back({&renderer, &renderer.transform(), renderer.material_.get(), 0, 0,
                             !renderer.body_.id().IsNull(), false});
    batch.instances.emplace_back();
    Write(batch.members.back(), batch.instances.back());
    ++batch.revision;
    awake_.Add(renderer);  // its body may be drawn at an in-between pose
}

// Fills the gap with the last entry, so removal is constant time but order is not kept. Taking
// slot 1 from A, B, C, D leaves A, D, C, with D's slot_ set to 1.
void MeshBatches::Unplace(MeshRenderer& renderer) {
    const uint32_t slot = renderer.slot_;
    if (slot == MeshRenderer::kNone) return;
    if (renderer.batch_ == MeshRenderer::kNone) {
        blended_[slot] = blended_.back();
        blended_[slot]->slot_ = slot;
        blended_.pop_back();
    } else {
        Batch& batch = *batches_[renderer.batch_];
        batch.members[slot] = batch.members.back();
        batch.instances[slot] = batch.instances.back();
        batch.members[slot].renderer->slot_ = slot;
        batch.members.pop_back();
        batch.instances.pop_back();
        ++batch.revision;
        awake_.Remove(renderer);
    }
    // Must come last: when the renderer was itself the last entry, the swap above has just written
    // its slot_ again.
    renderer.batch_ = renderer.slot_ = MeshRenderer::kNone;
}

void MeshBatches::MaterialSwapped(MeshRenderer& renderer, Material* old) {
    if (old) old->RemoveListener(renderer);
    renderer.material_->AddListener(renderer);
    if (renderer.batch_ == MeshRenderer::kNone) return;
    // The member's raw pointer must follow at once, as the old material may be freed after this
    // call. The recorded revision stays the old one, so Refresh sees a difference and checks the
    // key.
    batches_[renderer.batch_]->members[renderer.slot_].material = renderer.material_.get();
    awake_.Add(renderer);
}

void MeshBatches::Wake(MeshRenderer& renderer) {
    if (renderer.batch_ != MeshRenderer::kNone)
        awake_.Add(renderer);  // the blended are looked at every frame
}

MeshBatches::Look MeshBatches::Refresh(Batch& batch, uint32_t index) {
    Member& member = batch.members[index];
    const Material& material = *member.material;
    const bool recoloured = material.revision() != member.materialRevision;
    // The key is compared only when the material's revision differs, so a change of mesh alone
    // would go unnoticed here. Nothing is written, since Place writes the instance in its new
    // batch.
    if (recoloured && (material.IsBlended() || !(KeyOf(*member.renderer) == batch.key))) return Look::Moves;
    Matrix4 drawn;
    const bool interpolated = member.hasBody && member.renderer->InterpolatedMatrix(drawn);
    // A member interpolated last time counts as moved even if its transform did not change: when
    // the body stops interpolating, one more write puts it back at the transform's pose before it
    // sleeps.
    const bool moved = member.transform->changeCount() != member.transformChange || member.interpolated;
    if (moved || recoloured || interpolated) {
        Write(member, batch.instances[index]);
        if (interpolated) batch.instances[index].model = drawn;
        ++batch.revision;
    }
    member.interpolated = interpolated;
    return interpolated ? Look::Interpolated : Look::Still;
}

// Moves wait in moving_ until both scans are done, because Unplace and Place edit the very lists
// being scanned.
void MeshBatches::Collect(std::vector<MeshDraw>& opaque) {
    moving_.clear();
    lookedAt_ = awake_.size();
    // What was drawn as it stands goes back to sleep until its transform or material changes.
    awake_.KeepIf([this](MeshRenderer& renderer) {
        const Look look = Refresh(*batches_[renderer.batch_], renderer.slot_);
        if (look == Look::Moves) moving_.push_back(&renderer);
        return look != Look::Still;
    });
    // Blended renderers are never on the awake list, so each is checked here for having turned
    // opaque.
    for (MeshRenderer* renderer : blended_)
        if (!renderer->material_->IsBlended()) moving_.push_back(renderer);
    for (MeshRenderer* renderer : moving_) {
        Unplace(*renderer);
        Place(*renderer);
    }
    for (auto& owned : batches_) {
        Batch& batch = *owned;
        if (batch.members.empty()) continue;
        // The draw points into the batch, which is held by unique_ptr so that its address survives
        // growth of batches_.
        opaque.push_back({batch.key.mesh, batch.key.texture, batch.key.shading, &batch.instances, 0,
                          static_cast<uint32_t>(batch.instances.size()), &batch.gpu, batch.revision});
    }
}

size_t MeshBatches::renderers() const {
    size_t n = blended_.size();
    for (const auto& batch : batches_) n += batch->members.size();
    return n;
}

}  // namespace engine
