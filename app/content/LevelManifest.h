#pragma once

#include <filesystem>
#include <memory>
#include <optional>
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
    /// The entry's position in the manifest, from 0: its level index.
    int place = 0;
    std::filesystem::path picturePath;
    std::shared_ptr<engine::Texture> picture;
    bool bot = true;
    float percent = 95.0f;
    glm::vec3 wall{0.0f};
    glm::vec3 basket{0.0f};
    /// Optional levers that replace the level curve's for this level.
    std::optional<float> botDifficulty;
    std::optional<float> speed;
    std::optional<int> basketsToWin;
};

/// The level list read from a levels folder's levels.json. Entries that are missing a field, hold
/// a wrong or out-of-range value or name a picture that cannot make a wall are reported, one line
/// per problem (file, entry and what is wrong), and left out; the rest still play, each at its
/// own place, so a broken entry never renumbers the levels after it.
struct LevelManifest {
    /// The playable entries, in manifest order.
    std::vector<LevelEntry> levels;
    /// Every entry of the manifest, playable or not: level indices run from 0 to this - 1.
    int entryCount = 0;
    std::vector<std::string> errors;

    static constexpr std::string_view kFileName = "levels.json";

    static LevelManifest Load(const std::filesystem::path& manifestPath);
    /// The manifest in `json`, as Load reads the file at manifestPath: errors name that path, and
    /// pictures are looked up beside it.
    static LevelManifest Parse(std::string_view json, const std::filesystem::path& manifestPath);
};
