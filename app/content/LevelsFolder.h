#pragma once

#include <filesystem>

/// The folder of the game's own levels: the installed one relative to the executable
/// (bin/../share/wallop/levels), else the first assets/levels holding a manifest in the executable's
/// folder or one above it (a build folder in the source tree), else the source tree the game was
/// built from. Empty when none holds a manifest.
std::filesystem::path InstalledLevelsFolder();
