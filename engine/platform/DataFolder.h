#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// The per-user folder the game keeps its files in: SDL's preference path for
/// ("wallop", "wallop"), created on first use, unless an override is given (which is created too).
/// Empty, with the reason in error, when neither can be had.
std::filesystem::path ResolveDataFolder(const std::filesystem::path& override, std::string& error);

}  // namespace engine
