#pragma once

#include <filesystem>

/// --reset-progress: moves everything the data folder holds (the saved game and its journal, the
/// analytics) into a new folder inside it, reset-YYYYMMDD-HHMMSS, so the next start is a first
/// launch and nothing is lost; earlier reset folders stay. Asks nothing, prints what it moved and
/// where. Returns the exit code: 0, or 1 when something could not be moved (the rest stays moved).
int ResetProgress(const std::filesystem::path& dataFolder);
