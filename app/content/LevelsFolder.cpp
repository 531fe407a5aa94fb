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
    if (!error) {
        // An installed game keeps its levels where `cmake --install` put them beside its binary, so
        // a moved prefix (a package, a staging folder) still finds them.
        const std::filesystem::path installed = executable.parent_path() / WALLOP_INSTALLED_LEVELS_DIR;
        if (HoldsManifest(installed)) return installed.lexically_normal();
        // A game run from its build folder inside the source tree finds the tree's levels.
        for (std::filesystem::path folder = executable.parent_path(); !folder.empty();
             folder = folder.parent_path()) {
            const std::filesystem::path levels = folder / "assets" / "levels";
            if (HoldsManifest(levels)) return levels;
            if (folder == folder.root_path()) break;
        }
    }
    // A game built outside its source tree still finds the levels it was built with.
    const std::filesystem::path built = std::filesystem::path(WALLOP_ASSETS_DIR) / "levels";
    return HoldsManifest(built) ? built : std::filesystem::path();
}
