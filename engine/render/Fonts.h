#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Font.h"

namespace engine {

enum class FontWeight { Regular, Bold };

/// One font file, loaded from the first of the folders that holds it on first use, and kept. A font
/// that cannot be had (missing, damaged) is reported once in the log and stays null: text in it is
/// not drawn.
class FontSlot {
public:
    FontSlot(std::string fileName, std::vector<std::filesystem::path> folders);
    std::shared_ptr<const Font> Get();

private:
    std::string fileName_;
    std::vector<std::filesystem::path> folders_;
    bool tried_ = false;
    std::shared_ptr<const Font> font_;
};

/// The game's fonts: DejaVu Sans from the system's font folders (package fonts-dejavu-core).
namespace Fonts {

/// The folders searched, in order.
const std::vector<std::filesystem::path>& SearchFolders();
/// Loads the first fileName found in folders; the error names the file, the folders and the package.
Loaded<Font> Find(std::string_view fileName, const std::vector<std::filesystem::path>& folders);
/// DejaVu Sans from SearchFolders, one FontSlot per weight.
std::shared_ptr<const Font> Default(FontWeight weight = FontWeight::Regular);

}  // namespace Fonts

}  // namespace engine
