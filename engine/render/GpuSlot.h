#pragma once

#include <array>
#include <cstdint>

namespace engine {

/// The GPU names a drawing backend keeps on a CPU resource (a texture, a mesh, an instance list), so
/// that uploads happen on first draw and headless runs never touch the GPU. Names made under a
/// context that has since gone are stale: the next backend sees another context id and uploads again.
class GpuSlot {
public:
    using Releaser = void (*)(GpuSlot& slot);

    GpuSlot() = default;
    // A copied resource uploads its own copy.
    GpuSlot(const GpuSlot&) {}
    GpuSlot& operator=(const GpuSlot&) { return *this; }
    ~GpuSlot() { Release(); }

    /// Frees the names now if their context is still the live one.
    void Release();
    bool IsCurrent(uint32_t revision) const { return context == liveContext_ && this->revision == revision; }

    /// The backend announces its context (0 when it goes) and how to free names made under it.
    static void SetLiveContext(uint32_t context, Releaser releaser);
    static uint32_t liveContext() { return liveContext_; }

    std::array<uint32_t, 3> names{};
    uint32_t context = 0;
    uint32_t revision = 0;
    uint32_t capacity = 0;  // bytes or elements the names were sized for; the backend's to interpret
    uint8_t kind = 0;       // what the names are; the backend's to interpret

private:
    static inline uint32_t liveContext_ = 0;
    static inline Releaser releaser_ = nullptr;
};

}  // namespace engine
