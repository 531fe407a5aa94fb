#pragma once

#include <filesystem>

/// The folder of the game's own levels: the first assets/levels holding a manifest in the
/// executable's folder or one above it (a copied game, or a build folder in the source tree), else
/// the source tree the game was built from. Empty when none holds a manifest.
std::filesystem::path InstalledLevelsFolder();
