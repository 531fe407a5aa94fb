#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// The per-user folder the game keeps its files in, created on first use: $XDG_DATA_HOME/wallop
/// (~/.local/share/wallop) on the desktop, SDL's preference path ("wallop", "wallop") in a browser,
/// whose saves are kept under that name. A save in the doubled folder of earlier versions
/// (~/.local/share/wallop/wallop) is moved up into it once. An override is used as it is (and
/// created). Empty, with the reason in error, when neither can be had.
std::filesystem::path ResolveDataFolder(const std::filesystem::path& override, std::string& error);

/// Moves what `folder`/wallop holds (the doubled folder of earlier versions) up into `folder`,
/// the store's own file last, so a move cut short by a crash is taken up again at the next start
/// and a folder holding a store is one whose move is done. A name `folder` already has is left
/// where it was. Returns what it did, a line each, for the log; nothing when there was nothing to do.
std::string MoveDoubledDataFolder(const std::filesystem::path& folder);

}  // namespace engine
