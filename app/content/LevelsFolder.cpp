/*
 * Finds the levels by climbing from the running executable's folder towards the root, then trying
 * the build-time assets path.
 */
#include "app/content/LevelsFolder.h"

#include <system_error>

#include "app/content/LevelManifest.h"

namespace {

bool HoldsManifest(const std::filesystem::path& folder) {
    std::error_code error;
    // The error_code overload reports a missing or unreadable path as false instead of throwing.
    return std::filesystem::is_regular_file(folder / LevelManifest::kFileName, error);
}

}  // namespace

std::filesystem::path InstalledLevelsFolder() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        for (std::filesystem::path folder = executable.parent_path(); !folder.empty(); folder = folder.parent_path()) {
            const std::filesystem::path levels = folder / "assets" / "levels";
            if (HoldsManifest(levels)) return levels;
            // The root is its own parent, so without this stop the climb would never end.
            if (folder == folder.root_path()) break;
        }
    // A game run from elsewhere than its tree still finds the levels it was built with.
    const std::filesystem::path built = std::filesystem::path(WALLOP_ASSETS_DIR) / "levels";
    return HoldsManifest(built) ? built : std::filesystem::path();
}
