/*
 * Writes small level lists and pictures to disk, has LevelManifest::Load read them back, and
 * compares the levels it keeps and the error lines it gives with what is expected. The fixture
 * gives its tests an empty temporary folder holding one good picture, and the files in that folder
 * are the state its helpers share. Most tests build one doubtful entry, put it behind a known good
 * one with Level(), and pass the text to the fixture's Load(). A picture or link therefore has to
 * be on disk before Load() is called. The last two tests read the game's own level list from the
 * source tree and hold it to the numbers that the tuning headers rely on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "app/content/LevelManifest.h"
#include "app/scene/Tuning.h"
#include "engine/render/Texture.h"

namespace {

namespace fs = std::filesystem;

/// A manifest folder with one good 2 × 2 picture.
class Manifests : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears what a run that died before TearDown may have left under the same process number,
        // since a stale picture or link could change what Load finds.
        fs::remove_all(folder);
        fs::create_directories(folder);
        // SavePng returns an empty string on success and the reason otherwise, so a failed save
        // stops the test here instead of showing up later as a puzzling manifest error.
        ASSERT_EQ(engine::Texture(2, 2, engine::Color(1, 0, 0, 1)).SavePng(folder / "good.png"), "");
    }
    void TearDown() override { fs::remove_all(folder); }
    LevelManifest Load(const std::string& json) {
        // The stream is a temporary, destroyed at the end of this statement, so the text is
        // flushed and the file closed before the next line reads it. Opening it truncates the old
        // file, which lets one test call Load many times.
        std::ofstream(folder / "levels.json") << json;
        return LevelManifest::Load(folder / "levels.json");
    }
    // The text given becomes the second entry of the list. Messages count entries from 1, so its
    // errors say "level 2", while the good entry in front shows that a refusal costs only the
    // entry at fault. With an empty argument the result ends in a comma and a space before "]}",
    // which is not valid JSON until the caller trims it.
    static std::string Level(const std::string& fields) {
        return R"({"levels": [{"name": "Good", "picture": "good.png", "bot": true, "percent": 50, "wall": [0, 3, 0], "basket": [0, 7, 0]}, )" +
               fields + "]}";
    }
    // The process number keeps test programs that run at the same time out of each other's folder.
    // Tests inside one process run one after another and can share the path.
    fs::path folder = fs::temp_directory_path() / ("wallop-manifest-" + std::to_string(::getpid()));
};

TEST_F(Manifests, BadEntriesAreReportedWithFileAndReasonAndTheRestPlays) {
    struct Case {
        const char* entry;
        const char* reason;
    };
    // Each entry has a single fault, because the loop demands exactly one error. The two huge
    // numbers are valid JSON and fit a double, but a float ends near 3.4e38, so 1e39 and -3.5e38
    // are both out of its range.
    const Case cases[] = {
        {R"({"name": "A", "bot": true, "percent": 50, "wall": [0,3,0], "basket": [0,7,0]})",
         "\"picture\" must be a file name"},
        {R"({"name": "B", "picture": "missing.png", "bot": true, "percent": 50, "wall": [0,3,0], "basket": [0,7,0]})",
         "missing.png"},
        {R"({"name": "C", "picture": "../good.png", "bot": true, "percent": 50, "wall": [0,3,0], "basket": [0,7,0]})",
         "manifest's folder"},
        {R"({"name": "D", "picture": "good.png", "bot": 1, "percent": 50, "wall": [0,3,0], "basket": [0,7,0]})",
         "\"bot\" must be true or false"},
        {R"({"name": "E", "picture": "good.png", "bot": true, "percent": 150, "wall": [0,3,0], "basket": [0,7,0]})",
         "\"percent\""},
        {R"({"name": "F", "picture": "good.png", "bot": true, "percent": 50, "wall": [0,0], "basket": [0,0,0]})",
         "\"wall\" must be an array of three numbers"},
        {R"({"name": "G", "picture": "good.png", "bot": true, "percent": 50, "wall": [0,3,1e39], "basket": [0,0,0]})",
         "\"wall\" holds 1e+39, past what a position can be"},
        {R"({"name": "H", "picture": "good.png", "bot": true, "percent": 50, "wall": [0,0,0], "basket": [-3.5e38,0,0]})",
         "\"basket\" holds -3.5e+38"},
        {R"(7)", "must be an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const LevelManifest manifest = Load(Level(c.entry));
        // The count is asserted, not merely expected, because the next line indexes the vector.
        // With a wrong count the test stops here instead of reading past the end.
        ASSERT_EQ(manifest.levels.size(), 1u);
        EXPECT_EQ(manifest.levels[0].name, "Good");
        ASSERT_EQ(manifest.errors.size(), 1u);
        EXPECT_NE(manifest.errors[0].find("levels.json: level 2"), std::string::npos) << manifest.errors[0];
        EXPECT_NE(manifest.errors[0].find(c.reason), std::string::npos) << manifest.errors[0];
    }
}

// The file system refuses such a name outright; asking it about one must not bring the game down.
TEST_F(Manifests, APictureNameTooLongForTheFileSystemIsReported) {
    // With ".png" the name has 304 characters, more than the 255 bytes that common file systems
    // allow for one name. The expected text is the system's own wording for that error, carried
    // through into the manifest's message.
    const std::string name(300, 'p');
    const LevelManifest manifest =
        Load(Level(R"({"name": "Long", "picture": ")" + name +
                   R"(.png", "bot": true, "percent": 50, "wall": [0,3,0], "basket": [0,7,0]})"));
    ASSERT_EQ(manifest.levels.size(), 1u);
    ASSERT_EQ(manifest.errors.size(), 1u);
    EXPECT_NE(manifest.errors[0].find("level 2 (\"Long\"): picture "), std::string::npos)
        << manifest.errors[0];
    EXPECT_NE(manifest.errors[0].find("File name too long"), std::string::npos) << manifest.errors[0];
}

TEST_F(Manifests, UnreadableManifestsSayWhy) {
    // The parser's place of the fault, counted from 1: the third line, where the value should start.
    EXPECT_NE(Load("{\n  \"levels\": [\n    nope]}")
                  .errors.at(0)
                  .find("levels.json: is not valid JSON: line 3, column 6: "),
              std::string::npos)
        << Load("{\n  \"levels\": [\n    nope]}").errors.at(0);
    // This text is valid JSON but holds an object where the array belongs, so the complaint is
    // about the layout and not about a line and column.
    EXPECT_NE(Load(R"({"levels": {}})").errors.at(0).find("needs a \"levels\" array"), std::string::npos);
    // 1e400 is well-formed but beyond the largest double, about 1.8e308, so it is reported as
    // unreadable and not as a syntax error. Cutting off the folder's length leaves the part that
    // is the same on every machine, which can then be compared whole.
    EXPECT_EQ(Load(R"({"levels": [], "version": 1e400})").errors.at(0).substr(folder.string().size()),
              "/levels.json: cannot be read: number overflow parsing '1e400'");
    // Calls LevelManifest::Load directly, since the fixture's Load would write levels.json and
    // could not ask for a file that is absent.
    EXPECT_NE(LevelManifest::Load(folder / "nothing.json")
                  .errors.at(0)
                  .find("nothing.json: cannot be read: no such file"),
              std::string::npos);
    // An empty list is well-formed, yet it still yields an error: a manifest must leave at least
    // one level to play.
    const LevelManifest empty = Load(R"({"levels": []})");
    EXPECT_TRUE(empty.levels.empty());
    EXPECT_NE(empty.errors.at(0).find("has no playable level"), std::string::npos);
}

// Nothing put in a file's place holds the game up: a FIFO with no writer would block a plain open for ever.
TEST_F(Manifests, OnlyRegularFilesAreReadAndNothingWaits) {
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    fs::create_directories(folder / "box");
    struct Case {
        fs::path manifest;
        const char* reason;
    };
    // The same rule is tried first on the manifest itself and then, in the second loop, on a
    // picture it names. /dev/zero covers the case of a source that opens at once but never comes
    // to an end.
    for (const Case& c : {Case{folder / "pipe", "pipe: cannot be read: it is a FIFO, not a file"},
                          Case{folder / "box", "box: cannot be read: it is a folder, not a file"},
                          Case{"/dev/zero", "/dev/zero: cannot be read: it is a device, not a file"}}) {
        SCOPED_TRACE(c.manifest);
        const LevelManifest manifest = LevelManifest::Load(c.manifest);
        ASSERT_EQ(manifest.errors.size(), 1u);
        EXPECT_NE(manifest.errors[0].find(c.reason), std::string::npos) << manifest.errors[0];
    }
    for (const char* picture : {"pipe", "box"}) {
        SCOPED_TRACE(picture);
        const LevelManifest manifest =
            Load(Level(std::string(R"({"name": "Odd", "picture": ")") + picture +
                       R"(", "bot": true, "percent": 50, "wall": [0,3,0], "basket": [0,7,0]})"));
        // An odd picture costs only its own entry; the good level in front still loads.
        EXPECT_EQ(manifest.levels.size(), 1u);
        ASSERT_EQ(manifest.errors.size(), 1u);
        EXPECT_NE(manifest.errors[0].find(std::string(picture) + ": it is a "), std::string::npos)
            << manifest.errors[0];
    }
}

// The size a picture's header declares is judged before a pixel is decoded: a small file may declare a
// picture of gigabytes.
TEST_F(Manifests, APictureTooLargeIsRefusedFromItsHeader) {
    ASSERT_EQ(engine::Texture(1, 1, engine::Color(1, 0, 0, 1)).SavePng(folder / "huge.png"), "");
    // Opening for both reading and writing keeps the existing bytes. With output alone the file
    // would be truncated and the rest of the PNG lost.
    std::fstream png(folder / "huge.png", std::ios::in | std::ios::out | std::ios::binary);
    // PNG stores width and height as four bytes each, highest first: 0x4e20 is 78 × 256 + 32 =
    // 20000.
    const unsigned char size[8] = {0, 0, 0x4e, 0x20, 0, 0, 0x4e, 0x20};  // 20000 × 20000 in the IHDR chunk
    // The width begins at byte 16, after the 8-byte signature, the 4-byte chunk length and the
    // 4-byte chunk type. The chunk's checksum is left as it was, and the test still expects the
    // complaint to be about the size.
    png.seekp(16);
    png.write(reinterpret_cast<const char*>(size), sizeof size);
    // Closing flushes the eight bytes to disk; before that, Load could still see the 1 × 1 header.
    png.close();
    // One pixel past the limit in width, with a height well inside it: a single side is enough for
    // a refusal. This picture is a real one, unlike the patched header.
    ASSERT_EQ(engine::Texture(65, 2, engine::Color(1, 0, 0, 1)).SavePng(folder / "wide.png"), "");
    for (const char* picture : {"huge.png", "wide.png"}) {
        SCOPED_TRACE(picture);
        const LevelManifest manifest =
            Load(Level(std::string(R"({"name": "Big", "picture": ")") + picture +
                       R"(", "bot": true, "percent": 50, "wall": [0,3,0], "basket": [0,7,0]})"));
        ASSERT_EQ(manifest.errors.size(), 1u);
        EXPECT_NE(manifest.errors[0].find(std::string(picture) == "huge.png"
                                              ? "20000 x 20000 pixels, more than 64 on a side"
                                              : "65 x 2 pixels, more than 64 on a side"),
                  std::string::npos)
            << manifest.errors[0];
        EXPECT_NE(manifest.errors[0].find("walls take 1 to 64 bricks on each side"), std::string::npos);
    }
}

// A picture is wherever its name leads once every link is followed, and that must be in the folder.
TEST_F(Manifests, PicturesStayInsideTheirFolder) {
    // The path begins with the folder's full text, so "…-outside" would pass for inside if paths
    // were compared as plain strings and not part by part. It is a sibling of the folder, which
    // TearDown does not remove, hence the removal at the end of the test.
    const fs::path outside = folder.string() + "-outside";
    fs::create_directories(outside);
    // A perfectly good picture, so the refusals of the links to it can only be about where it
    // lies.
    ASSERT_EQ(engine::Texture(2, 2, engine::Color(0, 1, 0, 1)).SavePng(outside / "away.png"), "");
    fs::create_directories(folder / "sub");
    fs::create_symlink(outside / "away.png", folder / "away.png");
    fs::create_symlink("/etc/passwd", folder / "passwd.png");
    fs::create_symlink(outside, folder / "door");
    // A relative link is resolved from the folder that holds it, here "sub", so "../good.png"
    // leads to the fixture's good picture.
    fs::create_symlink("../good.png", folder / "sub" / "up.png");  // climbs, but lands inside
    // The name starts with two dots but is an ordinary file name, not a step to the parent folder.
    fs::copy_file(folder / "good.png", folder / "..hidden.png");
    struct Case {
        const char* picture;
        const char* reason;  // null: the level plays
    };
    // Two refusals are told apart. An absolute name, or one whose ".." steps climb above the
    // folder, is turned down with "must name a file"; a name that looks fine but leads elsewhere
    // through a link gets "outside", as does "." for the folder itself. "./sub/../good.png" steps
    // down and up again, ends on good.png, and plays.
    const Case cases[] = {
        {"away.png", "-outside/away.png, outside the manifest's folder"},
        {"passwd.png", "leads to /etc/passwd, outside the manifest's folder"},
        {"door/away.png", "outside the manifest's folder"},
        {"sub/../../good.png", "must name a file in the manifest's folder"},
        {"/etc/passwd", "must name a file in the manifest's folder"},
        {".", "outside the manifest's folder"},
        {"sub/up.png", nullptr},
        {"..hidden.png", nullptr},
        {"./sub/../good.png", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        const LevelManifest manifest =
            Load(Level(std::string(R"({"name": "Link", "picture": ")") + c.picture +
                       R"(", "bot": true, "percent": 50, "wall": [0,3,0], "basket": [0,7,0]})"));
        if (!c.reason) {
            // The message after << is evaluated only if the check fails, so front() is not called
            // on an empty vector.
            EXPECT_TRUE(manifest.errors.empty()) << manifest.errors.front();
            EXPECT_EQ(manifest.levels.size(), 2u);
            continue;
        }
        EXPECT_EQ(manifest.levels.size(), 1u);
        ASSERT_EQ(manifest.errors.size(), 1u);
        EXPECT_NE(manifest.errors[0].find(c.reason), std::string::npos) << manifest.errors[0];
    }
    fs::remove_all(outside);
}

// A misspelt field would otherwise be dropped without a word, and a newer layout read as this one.
TEST_F(Manifests, UnknownFieldsAndVersionsAreReported) {
    // The entry also has a correct "percent", so nothing is missing and the extra field is its one
    // fault.
    const LevelManifest misspelt = Load(Level(
        R"({"name": "Typo", "picture": "good.png", "bot": true, "percent": 50, "precent": 60, "wall": [0,3,0], "basket": [0,7,0]})"));
    ASSERT_EQ(misspelt.errors.size(), 1u);
    EXPECT_NE(misspelt.errors[0].find(
                  "level 2 (\"Typo\"): unknown field \"precent\" (the fields are name, picture, bot"),
              std::string::npos)
        << misspelt.errors[0];
    // An unknown field refuses the entry; it is not merely a warning on a level that plays.
    EXPECT_EQ(misspelt.levels.size(), 1u);

    // Level("") ends in the four characters comma, space, "]" and "}". Dropping the brace in front
    // lets a new top-level field be put before "levels", and each use below cuts those four
    // characters and closes the list again.
    const std::string body = Level("").substr(1);  // without its opening brace
    const LevelManifest extra = Load(R"({"levles": 1,)" + body.substr(0, body.size() - 4) + "]}");
    ASSERT_FALSE(extra.errors.empty());
    EXPECT_NE(extra.errors[0].find("levels.json: unknown field \"levles\""), std::string::npos)
        << extra.errors[0];

    // The number 1 is the one version accepted: a newer number, an older one and the string "1"
    // are all refused, and the message repeats the value as it was written, quotes included.
    for (const char* version : {"2", "\"1\"", "0"}) {
        SCOPED_TRACE(version);
        const LevelManifest newer =
            Load(std::string(R"({"version": )") + version + "," + body.substr(0, body.size() - 4) + "]}");
        ASSERT_EQ(newer.errors.size(), 1u);
        EXPECT_NE(
            newer.errors[0].find(std::string("\"version\" is ") + version + "; this game reads version 1"),
            std::string::npos)
            << newer.errors[0];
        // A wrong version costs the whole manifest, including its good level, whereas a bad entry
        // costs only itself.
        EXPECT_TRUE(newer.levels.empty());
    }
    EXPECT_TRUE(Load(R"({"version": 1,)" + body.substr(0, body.size() - 4) + "]}").errors.empty());
}

// Values a level could be authored with but never end with, or never be reached at.
TEST_F(Manifests, SharesAndSpotsMustLetTheLevelBePlayedToItsEnd) {
    struct Case {
        const char* fields;
        const char* reason;  // null: the entry plays
    };
    // A 2 × 2 wall is 0.5 m each way, so a brick is 0.25 m. The wall's x is its middle and its y
    // the middle of its bottom row: at y = 3 it spans 2.875 to 3.375. A basket at y = 59.26
    // reaches 59.9975 and plays; at 59.3 it reaches 60.0375 and is refused. Above the wall, one at
    // 4.1 starts at 3.3625, below the wall's top, while one at 4.125 starts at 3.3875 and clears
    // it. The last row overlaps in x and y but is apart in z.
    const Case cases[] = {
        {R"("percent": 0, "wall": [0, 3, 0], "basket": [0, 7, 0])",
         "\"percent\" must be a number from 1 to 100"},
        {R"("percent": 0.5, "wall": [0, 3, 0], "basket": [0, 7, 0])",
         "\"percent\" must be a number from 1 to 100"},
        {R"("percent": 100.5, "wall": [0, 3, 0], "basket": [0, 7, 0])",
         "\"percent\" must be a number from 1 to 100"},
        {R"("percent": 1, "wall": [0, 3, 0], "basket": [0, 7, 0])", nullptr},
        {R"("percent": 100, "wall": [0, 3, 0], "basket": [0, 7, 0])", nullptr},
        // The arena's edges: the 2-brick wall is 0.5 m wide, the basket takes 0.7375 m each way.
        {R"("percent": 50, "wall": [-5.35, 0, 0], "basket": [4.86, 59.26, 0])", nullptr},
        {R"("percent": 50, "wall": [5.375, 3, 0], "basket": [0, 7, 0])",
         "\"wall\" at [5.375, 3, 0] takes x from 5.125 to 5.625, y from 2.875 to 3.375, outside the arena"},
        {R"("percent": 50, "wall": [0, -0.1, 0], "basket": [0, 7, 0])", "\"wall\" at [0, -0.1, 0] takes"},
        {R"("percent": 50, "wall": [0, 3, 0], "basket": [-4.9, 7, 0])", "\"basket\" at [-4.9, 7, 0] takes"},
        {R"("percent": 50, "wall": [0, 3, 0], "basket": [0, 59.3, 0])", "\"basket\" at [0, 59.3, 0] takes"},
        // A basket in the wall, or touching it, can never be reached; just clear of it, it can.
        {R"("percent": 50, "wall": [0, 3, 0], "basket": [0.2, 3.2, 0])", "the basket (x from -0.5375"},
        {R"("percent": 50, "wall": [0, 3, 0], "basket": [0, 4.1, 0])",
         "overlaps the wall (x from -0.25 to 0.25, y from 2.875 to 3.375)"},
        {R"("percent": 50, "wall": [0, 3, 0], "basket": [0, 4.125, 0])", nullptr},
        {R"("percent": 50, "wall": [0, 3, 0], "basket": [0, 3.2, 0.9])", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        const LevelManifest manifest = Load(
            Level(std::string(R"({"name": "New", "picture": "good.png", "bot": true, )") + c.fields + "}"));
        if (!c.reason) {
            EXPECT_TRUE(manifest.errors.empty()) << manifest.errors.front();
            EXPECT_EQ(manifest.levels.size(), 2u);
            continue;
        }
        ASSERT_EQ(manifest.errors.size(), 1u);
        EXPECT_NE(manifest.errors[0].find("levels.json: level 2 (\"New\"): "), std::string::npos)
            << manifest.errors[0];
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
    // The first two rows sit on the lower and upper bounds, which count as allowed. The rows after
    // them step just outside, except for the string, which has the wrong type, and 2.5, which is
    // in range but not whole.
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
        const LevelManifest manifest =
            Load(Level(std::string(R"({"name": "New", "picture": "good.png", "bot": true, )") +
                       R"("percent": 50, "wall": [0, 3, 0], "basket": [0, 7, 0], )" + c.fields + "}"));
        if (!c.reason) {
            EXPECT_TRUE(manifest.errors.empty()) << manifest.errors.front();
            ASSERT_EQ(manifest.levels.size(), 2u);
            continue;
        }
        ASSERT_EQ(manifest.errors.size(), 1u);
        EXPECT_NE(manifest.errors[0].find(c.reason), std::string::npos) << manifest.errors[0];
        EXPECT_EQ(manifest.levels.size(), 1u);
    }
    // All three levers are set together to check that each value reaches its own field. 0.25 and
    // 1.5 are exact in binary, so they can be compared without a tolerance.
    const LevelManifest set = Load(Level(R"({"name": "New", "picture": "good.png", "bot": true, "percent": 50,
        "wall": [0, 3, 0], "basket": [0, 7, 0], "botDifficulty": 0.25, "speed": 1.5, "basketsToWin": 2})"));
    ASSERT_EQ(set.levels.size(), 2u);
    // The good entry names no levers, so all three must be without a value; the defaults are not
    // filled in at loading.
    EXPECT_FALSE(set.levels[0].botDifficulty || set.levels[0].speed || set.levels[0].basketsToWin)
        << "absent: none";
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
    // PNG keeps alpha in 255 steps, so exactly one half cannot occur: 127 / 255 is about 0.498 and
    // makes no brick, 128 / 255 is about 0.502 and does. These are the two values nearest the
    // threshold.
    for (const Case& c :
         {Case{"clear", 0, false}, Case{"half", 127, false}, Case{"just over half", 128, true}}) {
        SCOPED_TRACE(c.name);
        // Each round overwrites the same file, so the picture must be saved before the manifest
        // naming it is loaded.
        ASSERT_EQ(engine::Texture(3, 2, engine::Color(0.2f, 0.4f, 0.6f, static_cast<float>(c.alpha) / 255.0f))
                      .SavePng(folder / "faint.png"),
                  "");
        const LevelManifest manifest = Load(Level(
            R"({"name": "Faint", "picture": "faint.png", "bot": true, "percent": 50, "wall": [0,3,0], "basket": [0,7,0]})"));
        EXPECT_EQ(manifest.levels.size(), c.plays ? 2u : 1u);
        if (c.plays) continue;
        ASSERT_EQ(manifest.errors.size(), 1u);
        EXPECT_NE(manifest.errors[0].find("level 2 (\"Faint\"): picture "), std::string::npos)
            << manifest.errors[0];
        EXPECT_NE(manifest.errors[0].find("faint.png has no pixel with an alpha above one half"),
                  std::string::npos)
            << manifest.errors[0];
    }
}

// A broken entry between two good ones leaves the later one at its own level index.
TEST_F(Manifests, EveryEntryKeepsItsPlace) {
    const LevelManifest manifest = Load(R"({"levels": [
        {"name": "One", "picture": "good.png", "bot": true, "percent": 50, "wall": [0,3,0], "basket": [0,7,0]},
        {"name": "Two", "picture": "missing.png", "bot": true, "percent": 50, "wall": [0,3,0], "basket": [0,7,0]},
        {"name": "Three", "picture": "good.png", "bot": false, "percent": 60, "wall": [0,3,0], "basket": [0,7,0]}]})");
    // Refused entries are counted too, so this is the length of the list and not the number of
    // playable levels.
    EXPECT_EQ(manifest.entryCount, 3);
    ASSERT_EQ(manifest.levels.size(), 2u);
    EXPECT_EQ(manifest.levels[0].place, 0);
    EXPECT_EQ(manifest.levels[1].name, "Three");
    // The place counts from 0 and is the position in the file: "Three" is at index 1 of the kept
    // levels but at place 2. Code that needs the level's number must use the place, not the index.
    EXPECT_EQ(manifest.levels[1].place, 2);
}

TEST_F(Manifests, EachProblemOfAnEntryIsALineOfItsOwn) {
    // The faults do not hide one another: reading goes on after the first, and the errors come in
    // a fixed order, which is not the order of the fields in the entry. The wall is still judged
    // without a picture, since x = 9 is outside the arena by itself.
    const LevelManifest manifest = Load(Level(
        R"({"name": "Worst", "picture": "missing.png", "bot": "yes", "percent": 0, "wall": [9, 3, 0], "basket": [0, 7]})"));
    // Where the wall stands is judged last, once its picture's size is known (here, by its spot).
    const std::vector<std::string> reasons = {
        "\"bot\" must be true or false", "\"percent\" must be a number from 1 to 100",
        "\"basket\" must be an array of three numbers", "missing.png", "\"wall\" at [9, 3, 0] takes"};
    ASSERT_EQ(manifest.errors.size(), reasons.size()) << testing::PrintToString(manifest.errors);
    for (size_t i = 0; i < reasons.size(); ++i) {
        EXPECT_NE(manifest.errors[i].find("levels.json: level 2 (\"Worst\"): "), std::string::npos)
            << manifest.errors[i];
        EXPECT_NE(manifest.errors[i].find(reasons[i]), std::string::npos) << manifest.errors[i];
    }
}

TEST(ShippedLevels, EveryLevelLoadsCleanly) {
    // WALLOP_SOURCE_DIR has to be a string literal, as it is joined to the path at compile time.
    // The file is read in place and nothing is written.
    const LevelManifest manifest = LevelManifest::Load(WALLOP_SOURCE_DIR "/assets/levels/levels.json");
    EXPECT_TRUE(manifest.errors.empty()) << manifest.errors.front();
    EXPECT_GE(manifest.levels.size(), 16u);
    // Equal counts mean that no shipped entry was dropped.
    EXPECT_EQ(manifest.entryCount, static_cast<int>(manifest.levels.size()));
}

// What the tuning headers say of the shipped levels: when the content moves, their reasons move too.
TEST(ShippedLevels, HoldWhatTheTuningHeadersSayOfThem) {
    const LevelManifest manifest = LevelManifest::Load(WALLOP_SOURCE_DIR "/assets/levels/levels.json");
    ASSERT_FALSE(manifest.levels.empty());
    // ThrowTuning.h, EconomyTuning.h: the first picture is 106 bricks, won at 95 %, after 101 of them.
    const LevelEntry& first = manifest.levels.front();
    int bricks = 0;
    // Adds 1 for each pixel with an alpha above one half, the same threshold that decides whether
    // a picture has a brick at all.
    for (int x = 0; x < first.picture->width(); ++x)
        for (int y = 0; y < first.picture->height(); ++y) bricks += first.picture->GetPixel(x, y).a > 0.5f;
    EXPECT_EQ(bricks, 106);
    EXPECT_EQ(first.percent, 95.0f);
    // 106 × 95 / 100 is 100.7, and a part of a brick cannot fall, so the share is rounded up to
    // 101.
    EXPECT_EQ(static_cast<int>(std::ceil(static_cast<float>(bricks) * first.percent / 100.0f)), 101);
    // BasketTuning.h: the baskets hang at 7.2 m at first and 11.95 m at the highest; ThrowTuning.h,
    // BotTuning.h: every wall stands from y = 3 on x = 0; Tuning.h, BotTuning.h: the pictures are 12 to
    // 32 bricks wide.
    // Tuning.h: some walls run faster than the curve's top speed and the biggest slower, their own
    // speeds from 1.25 to 1.75 (assets/levels/README.md).
    float highest = 0.0f;
    int narrowest = first.picture->width();
    int widest = narrowest;
    // Both extremes start at the curve's top speed, and a level without its own speed leaves them
    // unchanged. The checks at the end, 1.25 and 1.75, therefore also fail if the top speed itself
    // moves outside that range.
    float slowest = tuning::kNormalTimeScale.max;
    float fastest = slowest;
    for (const LevelEntry& level : manifest.levels) {
        SCOPED_TRACE(level.name);
        highest = std::max(highest, level.basket.y);
        slowest = std::min(slowest, level.speed.value_or(slowest));
        fastest = std::max(fastest, level.speed.value_or(fastest));
        narrowest = std::min(narrowest, level.picture->width());
        widest = std::max(widest, level.picture->width());
        EXPECT_EQ(level.wall.x, 0.0f);
        EXPECT_EQ(level.wall.y, 3.0f);
    }
    // These constants repeat what the headers' reasoning is built on. If a level is changed on
    // purpose and a check fails, the tuning that leans on the old number needs another look along
    // with the number here.
    EXPECT_FLOAT_EQ(first.basket.y, 7.2f);
    EXPECT_FLOAT_EQ(highest, 11.95f);
    EXPECT_EQ(narrowest, 12);
    EXPECT_EQ(widest, 32);
    EXPECT_FLOAT_EQ(slowest, 1.25f);
    EXPECT_FLOAT_EQ(fastest, 1.75f);
}

}  // namespace
