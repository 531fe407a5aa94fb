#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {
class Texture;
}

/// One level as authored in the manifest, with its picture loaded.
struct LevelEntry {
    std::string name;
    std::filesystem::path picturePath;
    std::shared_ptr<engine::Texture> picture;
    bool bot = true;
    float percent = 95.0f;
    glm::vec3 wall{0.0f};
    glm::vec3 basket{0.0f};
};

/// The level list read from assets/levels/levels.json. Entries that are missing a field, hold a
/// wrong type or name a picture that cannot be loaded are reported (file, entry and what is wrong)
/// and left out; the rest still play.
struct LevelManifest {
    std::vector<LevelEntry> levels;
    std::vector<std::string> errors;

    static LevelManifest Load(const std::filesystem::path& manifestPath);
    /// The manifest in `json`, as Load reads the file at manifestPath: errors name that path, and
    /// pictures are looked up beside it.
    static LevelManifest Parse(std::string_view json, const std::filesystem::path& manifestPath);
};
