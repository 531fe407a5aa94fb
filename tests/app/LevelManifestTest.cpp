#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

// Values a level could be authored with but never end with, or never be reached at.
TEST_F(Manifests, SharesAndSpotsMustLetTheLevelBePlayedToItsEnd) {
    struct Case {
        const char* fields;
        const char* reason;  // null: the entry plays
    };
    const Case cases[] = {
        {R"("percent": 0, "wall": [0, 3, 0], "basket": [0, 7, 0])", "\"percent\" must be a number from 1 to 100"},
        {R"("percent": 0.5, "wall": [0, 3, 0], "basket": [0, 7, 0])", "\"percent\" must be a number from 1 to 100"},
        {R"("percent": 100.5, "wall": [0, 3, 0], "basket": [0, 7, 0])", "\"percent\" must be a number from 1 to 100"},
        {R"("percent": 1, "wall": [0, 3, 0], "basket": [0, 7, 0])", nullptr},
        {R"("percent": 100, "wall": [0, 3, 0], "basket": [0, 7, 0])", nullptr},
        {R"("percent": 50, "wall": [-5.6, 0, 0], "basket": [5.6, 60, 0])", nullptr},  // the arena's edges
        {R"("percent": 50, "wall": [5.7, 3, 0], "basket": [0, 7, 0])", "\"wall\" is at [5.7, 3, 0], outside the arena"},
        {R"("percent": 50, "wall": [0, -0.1, 0], "basket": [0, 7, 0])", "\"wall\" is at [0, -0.1, 0], outside the arena"},
        {R"("percent": 50, "wall": [0, 3, 0], "basket": [-6, 7, 0])", "\"basket\" is at [-6, 7, 0], outside the arena"},
        {R"("percent": 50, "wall": [0, 3, 0], "basket": [0, 61, 0])", "\"basket\" is at [0, 61, 0], outside the arena"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        const LevelManifest manifest =
            Load(Level(std::string(R"({"name": "New", "picture": "good.png", "bot": true, )") + c.fields + "}"));
        if (!c.reason) {
            EXPECT_TRUE(manifest.errors.empty()) << manifest.errors.front();
            EXPECT_EQ(manifest.levels.size(), 2u);
            continue;
        }
        ASSERT_EQ(manifest.errors.size(), 1u);
        EXPECT_NE(manifest.errors[0].find("levels.json: level 2 (\"New\"): "), std::string::npos) << manifest.errors[0];
        EXPECT_NE(manifest.errors[0].find(c.reason), std::string::npos) << manifest.errors[0];
        EXPECT_EQ(manifest.levels.size(), 1u);
    }
}

// The optional levers: absent, the curve's; present, inside their bounds, or the entry is refused.
TEST_F(Manifests, ALevelsOwnLeversAreOptionalAndBounded) {
    struct Case {
        const char* fields;
        const char* reason;  // null: the entry plays
    };
    const Case cases[] = {
        {R"("botDifficulty": 0, "speed": 0.5, "basketsToWin": 1)", nullptr},
        {R"("botDifficulty": 1, "speed": 2, "basketsToWin": 20)", nullptr},
        {R"("botDifficulty": 1.01)", "\"botDifficulty\" must be a number from 0 to 1, or left out"},
        {R"("botDifficulty": -0.1)", "\"botDifficulty\" must be a number from 0 to 1"},
        {R"("botDifficulty": "hard")", "\"botDifficulty\" must be a number"},
        {R"("speed": 0.4)", "\"speed\" must be a number from 0.5 to 2"},
        {R"("speed": 2.1)", "\"speed\" must be a number from 0.5 to 2"},
        {R"("basketsToWin": 0)", "\"basketsToWin\" must be a whole number from 1 to 20"},
        {R"("basketsToWin": 21)", "\"basketsToWin\" must be a whole number from 1 to 20"},
        {R"("basketsToWin": 2.5)", "\"basketsToWin\" must be a whole number from 1 to 20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        const LevelManifest manifest = Load(Level(std::string(R"({"name": "New", "picture": "good.png", "bot": true, )") +
                                                  R"("percent": 50, "wall": [0, 3, 0], "basket": [0, 7, 0], )" +
                                                  c.fields + "}"));
        if (!c.reason) {
            EXPECT_TRUE(manifest.errors.empty()) << manifest.errors.front();
            ASSERT_EQ(manifest.levels.size(), 2u);
            continue;
        }
        ASSERT_EQ(manifest.errors.size(), 1u);
        EXPECT_NE(manifest.errors[0].find(c.reason), std::string::npos) << manifest.errors[0];
        EXPECT_EQ(manifest.levels.size(), 1u);
    }
    const LevelManifest set = Load(Level(R"({"name": "New", "picture": "good.png", "bot": true, "percent": 50,
        "wall": [0, 3, 0], "basket": [0, 7, 0], "botDifficulty": 0.25, "speed": 1.5, "basketsToWin": 2})"));
    ASSERT_EQ(set.levels.size(), 2u);
    EXPECT_FALSE(set.levels[0].botDifficulty || set.levels[0].speed || set.levels[0].basketsToWin) << "absent: none";
    EXPECT_EQ(set.levels[1].botDifficulty, 0.25f);
    EXPECT_EQ(set.levels[1].speed, 1.5f);
    EXPECT_EQ(set.levels[1].basketsToWin, 2);
}

// A brick stands for each pixel above half alpha, as the wall builder counts them.
TEST_F(Manifests, APictureWithoutABrickIsRefused) {
    struct Case {
        const char* name;
        int alpha;  // of every pixel, out of 255
        bool plays;
    };
    for (const Case& c : {Case{"clear", 0, false}, Case{"half", 127, false}, Case{"just over half", 128, true}}) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(engine::Texture(3, 2, engine::Color(0.2f, 0.4f, 0.6f, static_cast<float>(c.alpha) / 255.0f))
                      .SavePng(folder / "faint.png"),
                  "");
        const LevelManifest manifest = Load(Level(
            R"({"name": "Faint", "picture": "faint.png", "bot": true, "percent": 50, "wall": [0,3,0], "basket": [0,7,0]})"));
        EXPECT_EQ(manifest.levels.size(), c.plays ? 2u : 1u);
        if (c.plays) continue;
        ASSERT_EQ(manifest.errors.size(), 1u);
        EXPECT_NE(manifest.errors[0].find("level 2 (\"Faint\"): picture "), std::string::npos) << manifest.errors[0];
        EXPECT_NE(manifest.errors[0].find("faint.png has no pixel with an alpha above one half"), std::string::npos)
            << manifest.errors[0];
    }
}

// A broken entry between two good ones leaves the later one at its own level index.
TEST_F(Manifests, EveryEntryKeepsItsPlace) {
    const LevelManifest manifest = Load(R"({"levels": [
        {"name": "One", "picture": "good.png", "bot": true, "percent": 50, "wall": [0,3,0], "basket": [0,7,0]},
        {"name": "Two", "picture": "missing.png", "bot": true, "percent": 50, "wall": [0,3,0], "basket": [0,7,0]},
        {"name": "Three", "picture": "good.png", "bot": false, "percent": 60, "wall": [0,3,0], "basket": [0,7,0]}]})");
    EXPECT_EQ(manifest.entryCount, 3);
    ASSERT_EQ(manifest.levels.size(), 2u);
    EXPECT_EQ(manifest.levels[0].place, 0);
    EXPECT_EQ(manifest.levels[1].name, "Three");
    EXPECT_EQ(manifest.levels[1].place, 2);
}

TEST_F(Manifests, EachProblemOfAnEntryIsALineOfItsOwn) {
    const LevelManifest manifest = Load(Level(
        R"({"name": "Worst", "picture": "missing.png", "bot": "yes", "percent": 0, "wall": [9, 3, 0], "basket": [0, 7]})"));
    const std::vector<std::string> reasons = {"\"bot\" must be true or false", "\"percent\" must be a number from 1 to 100",
                                              "\"wall\" is at [9, 3, 0]", "\"basket\" must be an array of three numbers",
                                              "missing.png"};
    ASSERT_EQ(manifest.errors.size(), reasons.size()) << testing::PrintToString(manifest.errors);
    for (size_t i = 0; i < reasons.size(); ++i) {
        EXPECT_NE(manifest.errors[i].find("levels.json: level 2 (\"Worst\"): "), std::string::npos) << manifest.errors[i];
        EXPECT_NE(manifest.errors[i].find(reasons[i]), std::string::npos) << manifest.errors[i];
    }
}

TEST(ShippedLevels, EveryLevelLoadsCleanly) {
    const LevelManifest manifest = LevelManifest::Load(WALLOP_SOURCE_DIR "/assets/levels/levels.json");
    EXPECT_TRUE(manifest.errors.empty()) << manifest.errors.front();
    EXPECT_GE(manifest.levels.size(), 16u);
    EXPECT_EQ(manifest.entryCount, static_cast<int>(manifest.levels.size()));
}

}  // namespace
