/*
 * Turns a font's file name into a loaded font by trying folders in order, and remembers the
 * outcome, failure included. Default picks a weight's slot, whose first Get runs Find and logs its
 * error; later calls return the stored pointer.
 */
#include "engine/render/Fonts.h"

#include <utility>

#include "engine/core/Log.h"

namespace engine {

FontSlot::FontSlot(std::string fileName, std::vector<std::filesystem::path> folders)
    : fileName_(std::move(fileName)), folders_(std::move(folders)) {}

std::shared_ptr<const Font> FontSlot::Get() {
    if (!tried_) {
        // Set before the outcome is known, so a null font_ is not mistaken for one still to be
        // loaded.
        tried_ = true;
        Loaded<Font> loaded = Fonts::Find(fileName_, folders_);
        if (!loaded) Log::Error(loaded.error);
        font_ = std::move(loaded.value);
    }
    return font_;
}

namespace Fonts {

const std::vector<std::filesystem::path>& SearchFolders() {
    static const std::vector<std::filesystem::path> folders = {
        "/usr/share/fonts/truetype/dejavu", "/usr/local/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF",
        "/usr/share/fonts/dejavu"};
    return folders;
}

Loaded<Font> Find(std::string_view fileName, const std::vector<std::filesystem::path>& folders) {
    std::string searched;
    for (const auto& folder : folders) {
        const auto path = folder / fileName;
        std::error_code ec;
        // The first regular file decides: if Load fails on it, later folders are not tried. With
        // ec, a folder that cannot be examined counts as a miss instead of throwing.
        if (std::filesystem::is_regular_file(path, ec)) return Font::Load(path);
        searched += (searched.empty() ? "" : ", ") + folder.string();
    }
    return {nullptr, "font " + std::string(fileName) + " not found in " + searched +
                         "; install the package fonts-dejavu-core"};
}

std::shared_ptr<const Font> Default(FontWeight weight) {
    // Building both slots reads no font file; bold is loaded only once it is asked for.
    static FontSlot regular("DejaVuSans.ttf", SearchFolders()), bold("DejaVuSans-Bold.ttf", SearchFolders());
    return (weight == FontWeight::Bold ? bold : regular).Get();
}

}  // namespace Fonts
}  // namespace engine
