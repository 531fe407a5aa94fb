#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "app/content/LevelManifest.h"
#include "engine/render/Texture.h"

namespace {

namespace fs = std::filesystem;

/// A manifest folder with one good 2 × 2 picture.
class Manifests : public ::testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(folder);
        fs::create_directories(folder);
        ASSERT_EQ(engine::Texture(2, 2, engine::Color(1, 0, 0, 1)).SavePng(folder / "good.png"), "");
    }
    void TearDown() override { fs::remove_all(folder); }
    LevelManifest Load(const std::string& json) {
        std::ofstream(folder / "levels.json") << json;
        return LevelManifest::Load(folder / "levels.json");
    }
    static std::string Level(const std::string& fields) {
        return R"({"levels": [{"name": "Good", "picture": "good.png", "bot": true, "percent": 50, "wall": [0, 3, 0], "basket": [0, 7, 0]}, )" +
               fields + "]}";
    }
    fs::path folder = fs::temp_directory_path() / ("wallop-manifest-" + std::to_string(::getpid()));
};

TEST_F(Manifests, BadEntriesAreReportedWithFileAndReasonAndTheRestPlays) {
    struct Case {
        const char* entry;
        const char* reason;
    };
    const Case cases[] = {
        {R"({"name": "A", "bot": true, "percent": 50, "wall": [0,0,0], "basket": [0,0,0]})", "\"picture\" must be a file name"},
        {R"({"name": "B", "picture": "missing.png", "bot": true, "percent": 50, "wall": [0,0,0], "basket": [0,0,0]})", "missing.png"},
        {R"({"name": "C", "picture": "../good.png", "bot": true, "percent": 50, "wall": [0,0,0], "basket": [0,0,0]})", "manifest's folder"},
        {R"({"name": "D", "picture": "good.png", "bot": 1, "percent": 50, "wall": [0,0,0], "basket": [0,0,0]})", "\"bot\" must be true or false"},
        {R"({"name": "E", "picture": "good.png", "bot": true, "percent": 150, "wall": [0,0,0], "basket": [0,0,0]})", "\"percent\""},
        {R"({"name": "F", "picture": "good.png", "bot": true, "percent": 50, "wall": [0,0], "basket": [0,0,0]})", "\"wall\" must be an array of three numbers"},
        {R"({"name": "G", "picture": "good.png", "bot": true, "percent": 50, "wall": [0,3,1e39], "basket": [0,0,0]})", "\"wall\" holds 1e+39, past what a position can be"},
        {R"({"name": "H", "picture": "good.png", "bot": true, "percent": 50, "wall": [0,0,0], "basket": [-3.5e38,0,0]})", "\"basket\" holds -3.5e+38"},
        {R"(7)", "must be an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const LevelManifest manifest = Load(Level(c.entry));
        ASSERT_EQ(manifest.levels.size(), 1u);
        EXPECT_EQ(manifest.levels[0].name, "Good");
        ASSERT_EQ(manifest.errors.size(), 1u);
        EXPECT_NE(manifest.errors[0].find("levels.json: level 2"), std::string::npos) << manifest.errors[0];
        EXPECT_NE(manifest.errors[0].find(c.reason), std::string::npos) << manifest.errors[0];
    }
}

// The file system refuses such a name outright; asking it about one must not bring the game down.
TEST_F(Manifests, APictureNameTooLongForTheFileSystemIsReported) {
    const std::string name(300, 'p');
    const LevelManifest manifest = Load(Level(R"({"name": "Long", "picture": ")" + name +
                                              R"(.png", "bot": true, "percent": 50, "wall": [0,0,0], "basket": [0,0,0]})"));
    ASSERT_EQ(manifest.levels.size(), 1u);
    ASSERT_EQ(manifest.errors.size(), 1u);
    EXPECT_NE(manifest.errors[0].find("level 2 (\"Long\"): cannot load texture"), std::string::npos) << manifest.errors[0];
    EXPECT_NE(manifest.errors[0].find("File name too long"), std::string::npos) << manifest.errors[0];
}

TEST_F(Manifests, UnreadableManifestsSayWhy) {
    EXPECT_NE(Load("{ not json").errors.at(0).find("is not valid JSON"), std::string::npos);
    EXPECT_NE(Load(R"({"levels": {}})").errors.at(0).find("needs a \"levels\" array"), std::string::npos);
    EXPECT_NE(LevelManifest::Load(folder / "nothing.json").errors.at(0).find("cannot be opened"), std::string::npos);
    const LevelManifest empty = Load(R"({"levels": []})");
    EXPECT_TRUE(empty.levels.empty());
    EXPECT_NE(empty.errors.at(0).find("has no playable level"), std::string::npos);
}

TEST(ShippedLevels, EveryLevelLoadsCleanly) {
    const LevelManifest manifest = LevelManifest::Load(WALLOP_SOURCE_DIR "/assets/levels/levels.json");
    EXPECT_TRUE(manifest.errors.empty()) << manifest.errors.front();
    EXPECT_GE(manifest.levels.size(), 16u);
}

}  // namespace
