#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/FramePacket.h"
#include "engine/render/GpuSlot.h"

namespace engine {

class MeshRenderer;
class Transform;

/// The mesh renderers by how they draw: opaque ones in persistent instanced batches (one per mesh,
/// texture and shading), blended ones in a list for the sorted pass. A batch rewrites only the
/// instances whose transform or material changed, or whose rigid body is interpolating its drawn
/// pose, and re-uploads only when something did.
class MeshBatches {
public:
    void Add(MeshRenderer& renderer);
    void Remove(MeshRenderer& renderer);
    /// The renderer holds another material object now.
    void MaterialSwapped(MeshRenderer& renderer);

    /// Brings the batches up to date, moves renderers whose material changed kind, and appends one
    /// draw per non-empty batch.
    void Collect(std::vector<MeshDraw>& opaque);
    /// The renderers drawn in the sorted pass, as of the last Collect.
    const std::vector<MeshRenderer*>& blended() const { return blended_; }

    size_t renderers() const;
    /// Instances written since the start; a standing scene adds none per frame.
    uint64_t instancesWritten() const { return written_; }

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

    static Key KeyOf(const MeshRenderer& renderer);
    uint32_t BatchFor(const Key& key);
    void Write(Member& member, InstanceData& instance);
    /// False when the renderer must move to another batch or to the blended list.
    bool Refresh(Batch& batch, uint32_t index);

    std::vector<std::unique_ptr<Batch>> batches_;
    std::vector<MeshRenderer*> blended_;
    std::vector<MeshRenderer*> moving_;
    uint64_t written_ = 0;
};

}  // namespace engine
