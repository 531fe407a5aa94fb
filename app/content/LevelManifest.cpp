#include "app/content/LevelManifest.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "app/scene/Tuning.h"
#include "engine/render/Texture.h"

namespace {

using Json = nlohmann::json;
using Problems = std::vector<std::string>;

constexpr int kMinPictureSize = 1;
constexpr int kMaxPictureSize = 64;  // a 64 × 64 wall is 4,096 bricks: the most a level may cost
// A level's own normal speed: from half speed, still lively, to double, where a throw is still followable.
constexpr double kMinSpeed = 0.5;
constexpr double kMaxSpeed = 2.0;
// More passes than this would take longer than any level should last.
constexpr double kMaxBasketsToWin = 20.0;

std::string Number(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

/// A spot the wall or the basket can stand on: between the side walls, from the ground up to the
/// walls' top (past them a ball could never come back).
bool InArena(const glm::vec3& spot) {
    return std::abs(spot.x) <= tuning::kArenaHalfWidth && spot.y >= 0.0f && spot.y <= tuning::kArenaHeight;
}

void ReadSpot(const Json& entry, const char* field, glm::vec3& out, Problems& problems) {
    const auto it = entry.find(field);
    const std::string name = std::string("\"") + field + "\"";
    if (it == entry.end() || !it->is_array() || it->size() != 3) {
        problems.push_back(name + " must be an array of three numbers");
        return;
    }
    for (int i = 0; i < 3; ++i) {
        if (!(*it)[i].is_number()) {
            problems.push_back(name + " must be an array of three numbers");
            return;
        }
        // JSON numbers run to 1.8e308; a position is a float.
        const double value = (*it)[i].get<double>();
        if (!(std::abs(value) <= std::numeric_limits<float>::max())) {
            problems.push_back(name + " holds " + (*it)[i].dump() + ", past what a position can be");
            return;
        }
        out[i] = static_cast<float>(value);
    }
    if (!InArena(out))
        problems.push_back(name + " is at [" + Number(out.x) + ", " + Number(out.y) + ", " + Number(out.z) +
                           "], outside the arena (x from " + Number(-tuning::kArenaHalfWidth) + " to " +
                           Number(tuning::kArenaHalfWidth) + ", y from 0 on the ground to " +
                           Number(tuning::kArenaHeight) + ")");
}

/// An optional number field within [min, max]; whole when asked. Absent: left as it is.
template <class T>
void ReadOptional(const Json& entry, const char* field, double min, double max, std::optional<T>& out,
                  Problems& problems) {
    const auto it = entry.find(field);
    if (it == entry.end()) return;
    constexpr bool whole = std::is_integral_v<T>;
    const bool fits = it->is_number() && it->get<double>() >= min && it->get<double>() <= max &&
                      (!whole || it->get<double>() == std::floor(it->get<double>()));
    if (!fits) {
        problems.push_back(std::string("\"") + field + "\" must be " + (whole ? "a whole number" : "a number") +
                           " from " + Number(static_cast<float>(min)) + " to " + Number(static_cast<float>(max)) +
                           ", or left out");
        return;
    }
    out = static_cast<T>(it->get<double>());
}

/// The picture beside the manifest, if it can make a wall.
void ReadPicture(const std::filesystem::path& folder, const std::string& file, LevelEntry& level, Problems& problems) {
    level.picturePath = folder / file;
    engine::Loaded<engine::Texture> loaded = engine::Texture::Load(level.picturePath);
    if (!loaded) {
        problems.push_back(loaded.error);
        return;
    }
    const int w = loaded.value->width(), h = loaded.value->height();
    if (w < kMinPictureSize || h < kMinPictureSize || w > kMaxPictureSize || h > kMaxPictureSize) {
        problems.push_back("picture " + level.picturePath.string() + " is " + std::to_string(w) + " x " +
                           std::to_string(h) + " pixels; walls take 1 to " + std::to_string(kMaxPictureSize) +
                           " on each side");
        return;
    }
    // A brick per pixel above half alpha, as the wall builder counts them: none, and the level could
    // only end by baskets.
    bool anyBrick = false;
    for (int x = 0; x < w && !anyBrick; ++x)
        for (int y = 0; y < h && !anyBrick; ++y) anyBrick = loaded.value->GetPixel(x, y).a > 0.5f;
    if (!anyBrick) {
        problems.push_back("picture " + level.picturePath.string() +
                           " has no pixel with an alpha above one half, so its wall would have no brick");
        return;
    }
    loaded.value->SetFilter(engine::TextureFilter::Point);
    level.picture = std::move(loaded.value);
}

/// Every problem of the entry, each said once; none means the level plays.
Problems ReadEntry(const Json& entry, const std::filesystem::path& folder, LevelEntry& level) {
    if (!entry.is_object()) return {"must be an object"};
    Problems problems;
    const auto name = entry.find("name");
    if (name != entry.end() && name->is_string())
        level.name = name->get<std::string>();
    else
        problems.push_back("\"name\" must be a string");

    const auto bot = entry.find("bot");
    if (bot != entry.end() && bot->is_boolean())
        level.bot = bot->get<bool>();
    else
        problems.push_back("\"bot\" must be true or false");

    const auto percent = entry.find("percent");
    if (percent != entry.end() && percent->is_number() && percent->get<double>() >= 1.0 &&
        percent->get<double>() <= 100.0)
        level.percent = percent->get<float>();
    else
        problems.push_back("\"percent\" must be a number from 1 to 100");

    ReadOptional(entry, "botDifficulty", 0.0, 1.0, level.botDifficulty, problems);
    ReadOptional(entry, "speed", kMinSpeed, kMaxSpeed, level.speed, problems);
    ReadOptional(entry, "basketsToWin", 1.0, kMaxBasketsToWin, level.basketsToWin, problems);
    ReadSpot(entry, "wall", level.wall, problems);
    ReadSpot(entry, "basket", level.basket, problems);

    const auto picture = entry.find("picture");
    if (picture == entry.end() || !picture->is_string() || picture->get<std::string>().empty()) {
        problems.push_back("\"picture\" must be a file name");
        return problems;
    }
    // Pictures live beside the manifest: no absolute paths, no climbing out of the folder.
    const std::filesystem::path relative = picture->get<std::string>();
    if (relative.is_absolute() || relative.lexically_normal().string().starts_with("..")) {
        problems.push_back("\"picture\" must name a file in the manifest's folder");
        return problems;
    }
    ReadPicture(folder, relative.string(), level, problems);
    if (!problems.empty()) level.picture.reset();
    return problems;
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
    manifest.entryCount = static_cast<int>(levels->size());
    for (size_t i = 0; i < levels->size(); ++i) {
        LevelEntry level;
        level.place = static_cast<int>(i);
        const Problems problems = ReadEntry((*levels)[i], folder, level);
        const std::string entry = manifestPath.string() + ": level " + std::to_string(i + 1) +
                                  (level.name.empty() ? "" : " (\"" + level.name + "\")") + ": ";
        for (const std::string& problem : problems) manifest.errors.push_back(entry + problem);
        if (problems.empty()) manifest.levels.push_back(std::move(level));
    }
    if (manifest.levels.empty()) manifest.errors.push_back(manifestPath.string() + ": has no playable level");
    return manifest;
}
