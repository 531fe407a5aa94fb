#pragma once

#include <filesystem>

namespace engine {

/// Keeps a data folder across page loads in the browser, whose files live in memory: at start the
/// folder's files come back from the browser's storage, and each time SQLite makes a file durable
/// (its sync at every commit) the folder's changed files go to that storage before the write returns.
/// A won level or a credited coin is then as safe as on a disk when the tab closes right after.
/// On the desktop the folder is on disk already and this does nothing.
#ifdef __EMSCRIPTEN__
void MirrorFolderInBrowserStorage(const std::filesystem::path& folder);
#else
inline void MirrorFolderInBrowserStorage(const std::filesystem::path&) {}
#endif

}  // namespace engine
