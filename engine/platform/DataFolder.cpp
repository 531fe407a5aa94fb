/*
 * Finds the folder for the game's files, either the caller's override or SDL's per-user path, and
 * on the desktop first lifts the contents of a nested folder into it. An override returns early
 * and never triggers that move. Moving goes on past an entry that fails or clashes and gathers a
 * report, which ResolveDataFolder logs.
 */
#include "engine/platform/DataFolder.h"

#include <SDL.h>

#include <algorithm>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

namespace engine {

namespace {

// The store's file: moved last, so its presence in the new folder means the move is complete.
const std::filesystem::path kStoreFile{KeyValueStore::kFileName};

}  // namespace

std::string MoveDoubledDataFolder(const std::filesystem::path& folder) {
    const std::filesystem::path old = folder / "wallop";
    std::error_code ec;
    if (!std::filesystem::is_directory(old, ec)) return {};
    // Listed in full before anything moves, since renaming entries while iterating could make the
    // iterator skip or repeat some.
    std::vector<std::filesystem::path> entries;
    for (const auto& entry : std::filesystem::directory_iterator(old, ec)) entries.push_back(entry.path());
    if (ec) return "cannot read the earlier save folder " + old.string() + ": " + ec.message() + "\n";
    // The database's journal and everything else first; the database itself last.
    std::stable_partition(entries.begin(), entries.end(),
                          [](const std::filesystem::path& p) { return p.filename() != kStoreFile; });
    std::string report;
    int moved = 0;
    for (const std::filesystem::path& from : entries) {
        const std::filesystem::path to = folder / from.filename();
        // symlink_status does not follow links, so even a dangling link counts as a taken name;
        // rename could otherwise replace what is there.
        if (std::filesystem::symlink_status(to, ec).type() != std::filesystem::file_type::not_found) {
            report += "kept " + from.string() + ": " + to.string() + " exists already\n";
            continue;
        }
        std::filesystem::rename(from, to, ec);
        if (ec) {
            report += "cannot move " + from.string() + " to " + to.string() + ": " + ec.message() + "\n";
            continue;
        }
        ++moved;
    }
    if (moved > 0) report += "moved the save from " + old.string() + " to " + folder.string() + "\n";
    // Entries that were kept or failed to move leave the old folder non-empty, so it stays and is
    // looked at again on the next start.
    if (std::filesystem::is_empty(old, ec) && !ec) std::filesystem::remove(old, ec);
    return report;
}

std::filesystem::path ResolveDataFolder(const std::filesystem::path& override, std::string& error) {
    if (!override.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(override, ec);
        if (ec || !std::filesystem::is_directory(override)) {
            error =
                "cannot use data folder " + override.string() + ": " + (ec ? ec.message() : "not a folder");
            return {};
        }
        return override;
    }
#ifdef __EMSCRIPTEN__
    // A page's saves are kept in the browser's storage under this folder's name: it stays.
    char* path = SDL_GetPrefPath("wallop", "wallop");
#else
    char* path = SDL_GetPrefPath("", "wallop");
#endif
    if (!path) {
        error = std::string("cannot find the per-user data folder: ") + SDL_GetError();
        return {};
    }
    std::filesystem::path folder(path);
    // The path is copied above, so SDL's buffer can go.
    SDL_free(path);
    // With a trailing slash, parent_path drops just the slash: "/a/b/" becomes "/a/b".
    folder = folder.parent_path();  // SDL's path ends in a slash
#ifndef __EMSCRIPTEN__
    // Every report line ends in a newline; the last one is cut for the log.
    if (const std::string moved = MoveDoubledDataFolder(folder); !moved.empty())
        Log::Info(moved.substr(0, moved.size() - 1));
#endif
    return folder;
}

}  // namespace engine
