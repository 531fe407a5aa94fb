#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Font.h"

namespace engine {

enum class FontWeight { Regular, Bold };

/// The game's fonts: DejaVu Sans from the system's font folders (package fonts-dejavu-core).
namespace Fonts {

/// The folders searched, in order.
const std::vector<std::filesystem::path>& SearchFolders();
/// Loads the first fileName found in folders; the error names the file, the folders and the package.
Loaded<Font> Find(std::string_view fileName, const std::vector<std::filesystem::path>& folders);
/// DejaVu Sans, loaded on first use and kept. Null when missing: the reason is logged once and text
/// in that weight is not drawn.
std::shared_ptr<const Font> Default(FontWeight weight = FontWeight::Regular);

}  // namespace Fonts

}  // namespace engine
