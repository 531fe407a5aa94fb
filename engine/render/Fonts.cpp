#include "engine/render/Fonts.h"

#include "engine/core/Log.h"

namespace engine::Fonts {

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
        if (std::filesystem::is_regular_file(path, ec)) return Font::Load(path);
        searched += (searched.empty() ? "" : ", ") + folder.string();
    }
    return {nullptr, "font " + std::string(fileName) + " not found in " + searched +
                         "; install the package fonts-dejavu-core"};
}

std::shared_ptr<const Font> Default(FontWeight weight) {
    struct Slot {
        bool tried = false;
        std::shared_ptr<const Font> font;
    };
    static Slot slots[2];
    Slot& slot = slots[weight == FontWeight::Bold ? 1 : 0];
    if (!slot.tried) {
        slot.tried = true;
        Loaded<Font> loaded = Find(weight == FontWeight::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf", SearchFolders());
        if (!loaded) Log::Error(loaded.error);
        slot.font = std::move(loaded.value);
    }
    return slot.font;
}

}  // namespace engine::Fonts
