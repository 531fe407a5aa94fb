/*
 * Picks the data folder: the override if given, created when missing, else SDL's per-user folder.
 * Failure returns an empty path and fills error, which success leaves untouched.
 */
#include "engine/platform/DataFolder.h"

#include <SDL.h>

namespace engine {

std::filesystem::path ResolveDataFolder(const std::filesystem::path& override, std::string& error) {
    if (!override.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(override, ec);
        if (ec || !std::filesystem::is_directory(override)) {
            error = "cannot use data folder " + override.string() + ": " + (ec ? ec.message() : "not a folder");
            return {};
        }
        return override;
    }
    char* path = SDL_GetPrefPath("wallop", "wallop");
    if (!path) {
        error = std::string("cannot find the per-user data folder: ") + SDL_GetError();
        return {};
    }
    // Copied first, because SDL allocated the string and the caller must free it.
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
}

}  // namespace engine
