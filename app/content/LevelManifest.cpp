#include "app/content/LevelManifest.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <sstream>
#include <system_error>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "app/scene/BasketTuning.h"
#include "app/scene/Tuning.h"
#include "engine/platform/RegularFile.h"
#include "engine/render/Texture.h"

namespace {

using Json = nlohmann::json;
using Problems = std::vector<std::string>;

constexpr int kMaxPictureSize = 64;  // a 64 × 64 wall is 4,096 bricks: the most a level may cost
// A level's own normal speed: from half speed, still lively, to double, where a throw is still followable.
constexpr double kMinSpeed = 0.5;
constexpr double kMaxSpeed = 2.0;
// More passes than this would take longer than any level should last.
constexpr double kMaxBasketsToWin = 20.0;
/// A manifest of a thousand levels is some 150 kB; more than this is no manifest.
constexpr size_t kMaxManifestBytes = 4u << 20;
/// The manifest layout this game reads; a file without "version" is taken to be of this one.
constexpr int kVersion = 1;

/// The fields the game reads; anything else is a misspelling or a newer game's, and is reported
/// rather than ignored. A new optional field goes here as well as to ReadEntry.
constexpr std::array<std::string_view, 2> kManifestFields = {"version", "levels"};
constexpr std::array<std::string_view, 9> kEntryFields = {
    "name", "picture", "bot", "percent", "wall", "basket", "botDifficulty", "speed", "basketsToWin"};

/// Half the side of the box the basket may take: the hoop and its tube at the largest it grows to,
/// whichever way it is tilted.
constexpr float kBasketHalfSize =
    (baskettuning::kRimRadius + baskettuning::kRimTubeRadius) * baskettuning::kLargestScale;

// Stream formatting keeps the messages short: 4.5 prints as 4.5, where std::to_string would give
// 4.500000.
std::string Number(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

/// An axis-aligned box in the play plane's coordinates.
struct Box {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
};

std::string Describe(const Box& box) {
    return "x from " + Number(box.min.x) + " to " + Number(box.max.x) + ", y from " + Number(box.min.y) +
           " to " + Number(box.max.y);
}

/// What the wall's bricks take, as the level template lays them: centred on the spot in x, the bottom row's
/// centres at its height, a brick a pixel.
Box WallBox(const LevelEntry& level) {
    if (!level.picture) return {level.wall, level.wall};  // a wall of unknown size is at least its spot
    const float brick = tuning::kBrickSpacing;
    const float width = static_cast<float>(level.picture->width()) * brick;
    const float height = static_cast<float>(level.picture->height()) * brick;
    return {level.wall - glm::vec3(0.5f * width, 0.5f * brick, 0.5f * brick),
            level.wall + glm::vec3(0.5f * width, height - 0.5f * brick, 0.5f * brick)};
}

Box BasketBox(const LevelEntry& level) {
    return {level.basket - glm::vec3(kBasketHalfSize), level.basket + glm::vec3(kBasketHalfSize)};
}

/// Between the side walls and below their top (past them a ball could never come back), and with its spot
/// on or above the ground (a wall's bottom row stands half in it).
std::string OutsideTheArena(const char* field, const glm::vec3& spot, const Box& box) {
    if (box.min.x >= -tuning::kArenaHalfWidth && box.max.x <= tuning::kArenaHalfWidth && spot.y >= 0.0f &&
        box.max.y <= tuning::kArenaHeight)
        return {};
    return std::string("\"") + field + "\" at [" + Number(spot.x) + ", " + Number(spot.y) + ", " +
           Number(spot.z) + "] takes " + Describe(box) + ", outside the arena (x from " +
           Number(-tuning::kArenaHalfWidth) + " to " + Number(tuning::kArenaHalfWidth) +
           ", y from 0 on the ground to " + Number(tuning::kArenaHeight) + ")";
}

bool Overlap(const Box& a, const Box& b) {
    for (int i = 0; i < 3; ++i)
        if (a.max[i] <= b.min[i] || b.max[i] <= a.min[i]) return false;
    return true;
}

/// The wall and the basket inside the arena and clear of each other: a basket in the wall could never be
/// reached, nor a brick past the side walls knocked loose.
void CheckPlacement(const LevelEntry& level, bool wallRead, bool basketRead, Problems& problems) {
    const Box wall = WallBox(level), basket = BasketBox(level);
    bool inside = wallRead && basketRead;
    if (std::string problem = OutsideTheArena("wall", level.wall, wall); wallRead && !problem.empty()) {
        problems.push_back(problem);
        inside = false;
    }
    if (std::string problem = OutsideTheArena("basket", level.basket, basket);
        basketRead && !problem.empty()) {
        problems.push_back(problem);
        inside = false;
    }
    if (inside && level.picture && Overlap(wall, basket))
        problems.push_back("the basket (" + Describe(basket) + ") overlaps the wall (" + Describe(wall) +
                           ")");
}

/// Every field of object that is not in known, a line each.
template <size_t N>
void ReportUnknownFields(const Json& object, const std::array<std::string_view, N>& known,
                         Problems& problems) {
    for (const auto& [field, value] : object.items()) {
        if (std::find(known.begin(), known.end(), field) != known.end()) continue;
        std::string list;
        for (std::string_view name : known) list += (list.empty() ? "" : ", ") + std::string(name);
        problems.push_back("unknown field \"" + field + "\" (the fields are " + list + ")");
    }
}

/// True when the field holds a position.
bool ReadSpot(const Json& entry, const char* field, glm::vec3& out, Problems& problems) {
    const auto it = entry.find(field);
    const std::string name = std::string("\"") + field + "\"";
    if (it == entry.end() || !it->is_array() || it->size() != 3) {
        problems.push_back(name + " must be an array of three numbers");
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        if (!(*it)[i].is_number()) {
            problems.push_back(name + " must be an array of three numbers");
            return false;
        }
        // JSON numbers run to 1.8e308; a position is a float.
        const double value = (*it)[i].get<double>();
        if (!(std::abs(value) <= std::numeric_limits<float>::max())) {
            problems.push_back(name + " holds " + (*it)[i].dump() + ", past what a position can be");
            return false;
        }
        out[i] = static_cast<float>(value);
    }
    return true;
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
        problems.push_back(
            std::string("\"") + field + "\" must be " + (whole ? "a whole number" : "a number") + " from " +
            Number(static_cast<float>(min)) + " to " + Number(static_cast<float>(max)) + ", or left out");
        return;
    }
    out = static_cast<T>(it->get<double>());
}

/// The picture at file (the name as written, for messages) and resolved (where it really is), if it can make
/// a wall.
void ReadPicture(const std::filesystem::path& file, const std::filesystem::path& resolved, LevelEntry& level,
                 Problems& problems) {
    level.picturePath = file;
    // The size is judged from the header before anything is decoded.
    engine::Loaded<engine::Texture> loaded = engine::Texture::Load(resolved, kMaxPictureSize);
    if (!loaded) {
        problems.push_back(loaded.error + (loaded.error.find("pixels, more than") != std::string::npos
                                               ? ": walls take 1 to " + std::to_string(kMaxPictureSize) +
                                                     " bricks on each side"
                                               : ""));
        return;
    }
    const int w = loaded.value->width(), h = loaded.value->height();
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

/// Whether path lies inside folder (both resolved), not the folder itself.
bool Inside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    auto part = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++part)
        if (part == path.end() || *part != *f) return false;
    return part != path.end();
}

/// Where the picture named really is: in the manifest's folder, or below it, once every symbolic link on the
/// way is followed; empty, with the reason, otherwise.
std::filesystem::path ResolvePicture(const std::filesystem::path& folder, const std::string& name,
                                     Problems& problems) {
    const std::filesystem::path relative = std::filesystem::path(name).lexically_normal();
    // By whole parts: "..hidden.png" is a name like any other; "../x.png" climbs out.
    if (relative.has_root_path() || relative.empty() || *relative.begin() == "..") {
        problems.push_back("\"picture\" must name a file in the manifest's folder");
        return {};
    }
    std::error_code error;
    const std::filesystem::path root =
        std::filesystem::weakly_canonical(folder.empty() ? "." : folder, error);
    const std::filesystem::path resolved =
        error ? std::filesystem::path() : std::filesystem::weakly_canonical(root / relative, error);
    if (error) {
        problems.push_back("picture " + (folder / relative).string() +
                           " cannot be looked up: " + error.message());
        return {};
    }
    if (!Inside(resolved, root)) {
        problems.push_back("picture " + (folder / relative).string() + " leads to " + resolved.string() +
                           ", outside the manifest's folder");
        return {};
    }
    return resolved;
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

    ReportUnknownFields(entry, kEntryFields, problems);
    ReadOptional(entry, "botDifficulty", 0.0, 1.0, level.botDifficulty, problems);
    ReadOptional(entry, "speed", kMinSpeed, kMaxSpeed, level.speed, problems);
    ReadOptional(entry, "basketsToWin", 1.0, kMaxBasketsToWin, level.basketsToWin, problems);
    const bool wallRead = ReadSpot(entry, "wall", level.wall, problems);
    const bool basketRead = ReadSpot(entry, "basket", level.basket, problems);

    const auto picture = entry.find("picture");
    if (picture == entry.end() || !picture->is_string() || picture->get<std::string>().empty()) {
        problems.push_back("\"picture\" must be a file name");
    } else if (const std::filesystem::path resolved =
                   ResolvePicture(folder, picture->get<std::string>(), problems);
               !resolved.empty()) {
        ReadPicture(folder / std::filesystem::path(picture->get<std::string>()).lexically_normal(), resolved,
                    level, problems);
    }
    // Where the wall stands is judged by its size once its picture is known, by its spot otherwise.
    CheckPlacement(level, wallRead, basketRead, problems);
    if (!problems.empty()) level.picture.reset();
    return problems;
}

/// "line 3, column 14: syntax error ..." or "number overflow ..." from the parser's report, without its
/// "[json.exception...] parse error at" prefix.
std::string ParseProblem(const Json::exception& error) {
    std::string what = error.what();
    if (const size_t tag = what.find("] "); tag != std::string::npos) what.erase(0, tag + 2);
    if (what.starts_with("parse error at ")) what.erase(0, 15);
    return what;
}

}  // namespace

LevelManifest LevelManifest::Load(const std::filesystem::path& manifestPath) {
    const engine::FileBytes file = engine::ReadRegularFile(manifestPath, kMaxManifestBytes);
    if (!file) {
        LevelManifest manifest;
        manifest.errors.push_back(manifestPath.string() + ": cannot be read: " + file.error);
        return manifest;
    }
    return Parse(file.bytes, manifestPath);
}

LevelManifest LevelManifest::Parse(std::string_view json, const std::filesystem::path& manifestPath) {
    LevelManifest manifest;
    Json root;
    try {
        root = Json::parse(json.begin(), json.end());
    } catch (const Json::parse_error& error) {
        manifest.errors.push_back(manifestPath.string() + ": is not valid JSON: " + ParseProblem(error));
        return manifest;
    } catch (const Json::exception& error) {  // a number past what a double holds, say
        manifest.errors.push_back(manifestPath.string() + ": cannot be read: " + ParseProblem(error));
        return manifest;
    }
    const auto levels = root.is_object() ? root.find("levels") : root.end();
    if (!root.is_object() || levels == root.end() || !levels->is_array()) {
        manifest.errors.push_back(manifestPath.string() + ": needs a \"levels\" array");
        return manifest;
    }
    // A newer layout may mean other things by the same fields: none of it is played.
    if (const auto version = root.find("version"); version != root.end() && *version != kVersion) {
        manifest.errors.push_back(manifestPath.string() + ": \"version\" is " + version->dump() +
                                  "; this game reads version " + std::to_string(kVersion));
        return manifest;
    }
    Problems unknown;
    ReportUnknownFields(root, kManifestFields, unknown);
    for (const std::string& problem : unknown)
        manifest.errors.push_back(manifestPath.string() + ": " + problem);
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
