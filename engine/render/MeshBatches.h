#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/FramePacket.h"
#include "engine/render/GpuSlot.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SlotList.h"

namespace engine {

class Transform;

/// The mesh renderers by how they draw: opaque ones in persistent instanced batches (one per mesh,
/// texture and shading), blended ones in a list for the sorted pass. A batch rewrites only the
/// instances whose transform or material changed, or whose rigid body is interpolating its drawn
/// pose, and re-uploads only when something did. Renderers tell it when their transform or material
/// changes: a frame looks only at those, and at the ones drawn at an interpolated pose last frame,
/// so a standing wall costs a frame nothing.
class MeshBatches {
public:
    /// The renderer is drawn, and listened to, until it is removed.
    void Add(MeshRenderer& renderer);
    void Remove(MeshRenderer& renderer);
    /// The renderer holds another material object now; old (null for none) is still alive.
    void MaterialSwapped(MeshRenderer& renderer, Material* old);
    /// The renderer's transform or material changed: it is looked at in the next Collect.
    void Wake(MeshRenderer& renderer);

    /// Brings the batches up to date, moves renderers whose material changed kind, and appends one
    /// draw per non-empty batch.
    void Collect(std::vector<MeshDraw>& opaque);
    /// The renderers drawn in the sorted pass, as of the last Collect.
    const std::vector<MeshRenderer*>& blended() const { return blended_; }

    size_t renderers() const;
    /// Instances written since the start; a standing scene adds none per frame.
    uint64_t instancesWritten() const { return written_; }
    /// Batched renderers the last Collect looked at; a standing scene's frame looks at none.
    size_t lookedAt() const { return lookedAt_; }

private:
    struct Key {
        const Mesh* mesh;
        const Texture* texture;
        Shading shading;
        friend bool operator==(const Key&, const Key&) = default;
    };
    // Kept apart from the renderer so that a still brick costs two reads elsewhere: its
    // transform's and its material's change counters.
    struct Member {
        MeshRenderer* renderer;
        const Transform* transform;
        const Material* material;
        uint32_t transformChange;
        uint32_t materialRevision;
        bool hasBody;       // under a rigid body, which may interpolate
        bool interpolated;  // drawn at the body's interpolated pose last time
    };
    struct Batch {
        Key key;
        std::vector<Member> members;
        std::vector<InstanceData> instances;
        uint32_t revision = 1;
        GpuSlot gpu;
    };

    enum class Look : uint8_t { Still, Interpolated, Moves };

    static Key KeyOf(const MeshRenderer& renderer);
    uint32_t BatchFor(const Key& key);
    /// Into its batch (or the blended list), to be looked at next frame; out of it.
    void Place(MeshRenderer& renderer);
    void Unplace(MeshRenderer& renderer);
    void Write(Member& member, InstanceData& instance);
    /// Brings one member's instance up to date. Moves when the renderer must go to another batch or
    /// to the blended list; Interpolated when it was drawn at its body's in-between pose, which the
    /// next frame changes.
    Look Refresh(Batch& batch, uint32_t index);

    std::vector<std::unique_ptr<Batch>> batches_;
    std::vector<MeshRenderer*> blended_;
    std::vector<MeshRenderer*> moving_;
    SlotList<MeshRenderer, &MeshRenderer::awakeSlot_> awake_;  // batched renderers to look at
    uint64_t written_ = 0;
    size_t lookedAt_ = 0;
};

}  // namespace engine
