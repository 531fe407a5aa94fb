#include "app/content/LevelManifest.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/render/Texture.h"

namespace {

using Json = nlohmann::json;

constexpr int kMinPictureSize = 1;
constexpr int kMaxPictureSize = 64;  // a 64 × 64 wall is 4,096 bricks: the most a level may cost

bool ReadVector(const Json& entry, const char* field, glm::vec3& out, std::string& error) {
    const auto it = entry.find(field);
    if (it == entry.end() || !it->is_array() || it->size() != 3) {
        error = std::string("\"") + field + "\" must be an array of three numbers";
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        if (!(*it)[i].is_number()) {
            error = std::string("\"") + field + "\" must be an array of three numbers";
            return false;
        }
        // JSON numbers run to 1.8e308; a position is a float.
        const double value = (*it)[i].get<double>();
        if (!(std::abs(value) <= std::numeric_limits<float>::max())) {
            error = std::string("\"") + field + "\" holds " + (*it)[i].dump() +
                    ", past what a position can be";
            return false;
        }
        out[i] = static_cast<float>(value);
    }
    return true;
}

bool ReadEntry(const Json& entry, const std::filesystem::path& folder, LevelEntry& level, std::string& error) {
    if (!entry.is_object()) {
        error = "must be an object";
        return false;
    }
    const auto name = entry.find("name");
    const auto picture = entry.find("picture");
    const auto bot = entry.find("bot");
    const auto percent = entry.find("percent");
    if (name == entry.end() || !name->is_string()) {
        error = "\"name\" must be a string";
        return false;
    }
    level.name = name->get<std::string>();
    if (picture == entry.end() || !picture->is_string() || picture->get<std::string>().empty()) {
        error = "\"picture\" must be a file name";
        return false;
    }
    // Pictures live beside the manifest: no absolute paths, no climbing out of the folder.
    const std::filesystem::path relative = picture->get<std::string>();
    if (relative.is_absolute() || relative.lexically_normal().string().starts_with("..")) {
        error = "\"picture\" must name a file in the manifest's folder";
        return false;
    }
    if (bot == entry.end() || !bot->is_boolean()) {
        error = "\"bot\" must be true or false";
        return false;
    }
    level.bot = bot->get<bool>();
    if (percent == entry.end() || !percent->is_number() || percent->get<double>() < 0.0 ||
        percent->get<double>() > 100.0) {
        error = "\"percent\" must be a number from 0 to 100";
        return false;
    }
    level.percent = percent->get<float>();
    if (!ReadVector(entry, "wall", level.wall, error) || !ReadVector(entry, "basket", level.basket, error))
        return false;

    level.picturePath = folder / relative;
    engine::Loaded<engine::Texture> loaded = engine::Texture::Load(level.picturePath);
    if (!loaded) {
        error = loaded.error;
        return false;
    }
    const int w = loaded.value->width(), h = loaded.value->height();
    if (w < kMinPictureSize || h < kMinPictureSize || w > kMaxPictureSize || h > kMaxPictureSize) {
        error = "picture " + level.picturePath.string() + " is " + std::to_string(w) + " x " + std::to_string(h) +
                " pixels; walls take 1 to " + std::to_string(kMaxPictureSize) + " on each side";
        return false;
    }
    loaded.value->SetFilter(engine::TextureFilter::Point);
    level.picture = std::move(loaded.value);
    return true;
}

}  // namespace

LevelManifest LevelManifest::Load(const std::filesystem::path& manifestPath) {
    std::ifstream file(manifestPath, std::ios::binary);
    if (!file) {
        LevelManifest manifest;
        manifest.errors.push_back(manifestPath.string() + ": cannot be opened");
        return manifest;
    }
    const std::string json{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return Parse(json, manifestPath);
}

LevelManifest LevelManifest::Parse(std::string_view json, const std::filesystem::path& manifestPath) {
    LevelManifest manifest;
    Json root = Json::parse(json.begin(), json.end(), nullptr, false);
    if (root.is_discarded()) {
        manifest.errors.push_back(manifestPath.string() + ": is not valid JSON");
        return manifest;
    }
    const auto levels = root.is_object() ? root.find("levels") : root.end();
    if (!root.is_object() || levels == root.end() || !levels->is_array()) {
        manifest.errors.push_back(manifestPath.string() + ": needs a \"levels\" array");
        return manifest;
    }
    const std::filesystem::path folder = manifestPath.parent_path();
    for (size_t i = 0; i < levels->size(); ++i) {
        LevelEntry level;
        std::string error;
        if (ReadEntry((*levels)[i], folder, level, error))
            manifest.levels.push_back(std::move(level));
        else
            manifest.errors.push_back(manifestPath.string() + ": level " + std::to_string(i + 1) +
                                      (level.name.empty() ? "" : " (\"" + level.name + "\")") + ": " + error);
    }
    if (manifest.levels.empty()) manifest.errors.push_back(manifestPath.string() + ": has no playable level");
    return manifest;
}
