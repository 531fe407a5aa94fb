// Feeds arbitrary text to the level manifest reader, as if it were the shipped manifest (entries may
// name the shipped pictures). The reader may only report errors: every level it keeps must be one
// the game can build, inside the arena and the levels folder, and a manifest with no level says why.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/content/LevelManifest.h"
#include "app/scene/Tuning.h"
#include "engine/render/Texture.h"

namespace {

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    const LevelManifest manifest = LevelManifest::Parse(json, WALLOP_LEVELS_DIR "/levels.json");
    if (manifest.levels.empty() && manifest.errors.empty()) std::abort();
    for (const LevelEntry& level : manifest.levels) {
        if (!level.picture) std::abort();
        const int w = level.picture->width(), h = level.picture->height();
        if (w < 1 || h < 1 || w > 64 || h > 64) std::abort();
        if (!(level.percent >= 0.0f && level.percent <= 100.0f)) std::abort();
        if (!Finite(level.wall) || !Finite(level.basket)) std::abort();
        // A kept wall stands between the side walls, and its picture is a file inside the levels folder.
        if (std::abs(level.wall.x) + 0.5f * static_cast<float>(w) * tuning::kBrickSpacing >
            tuning::kArenaHalfWidth + 1e-4f)
            std::abort();
        if (level.picturePath.lexically_relative(WALLOP_LEVELS_DIR).string().starts_with("..")) std::abort();
    }
    return 0;
}
