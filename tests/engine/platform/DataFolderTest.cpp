/*
 * Checks the move of a save that lies one folder too deep, in wallop/wallop, up into wallop. The
 * fixture builds that nested layout in a temporary folder, and KilledStore fills it with a
 * database whose last write is still in the journal. Each test then runs the move, directly or
 * through ResolveDataFolder, and reads the level back through a newly opened store, so a lost or
 * separated journal shows as a wrong level.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/DataFolder.h"
#include "engine/store/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DoubledDataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        base =
            fs::temp_directory_path() /
            ("wallop_data_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
             "_" + std::to_string(getpid()));
        // A run that was killed may have left files under the same name, and they would be taken
        // for part of the save.
        fs::remove_all(base);
        folder = base / "wallop";
        old = folder / "wallop";
        // This also makes `folder`, the parent of `old`, which the tests write into directly.
        fs::create_directories(old);
    }
    void TearDown() override { fs::remove_all(base); }

    /// A store holding level index `level` as a killed game leaves it: its write still in the journal.
    void KilledStore(const fs::path& into, int level) {
        const fs::path live = base / "live";
        auto store = engine::KeyValueStore::Open(live);
        ASSERT_TRUE(store->SetInt("CurrentLevel", level));
        fs::create_directories(into);
        // The files are copied while the store is still open: SQLite folds the journal into the
        // database and removes it when the last connection closes.
        for (const auto& entry : fs::directory_iterator(live))
            fs::copy(entry.path(), into / entry.path().filename());
        store.reset();
        fs::remove_all(live);
    }
    static int64_t StoredLevel(const fs::path& at) {
        // A missing key reads as -1, which no test stores, so an empty new store cannot pass for
        // the moved one.
        return engine::KeyValueStore::Open(at)->GetInt("CurrentLevel", -1);
    }

    fs::path base, folder, old;
};

TEST_F(DoubledDataFolder, EverythingMovesUpOnceAndTheSaveReadsBack) {
    KilledStore(old, 7);
    ASSERT_TRUE(fs::exists(old / "store.sqlite3-wal")) << "the journal is part of what must move";
    std::ofstream(old / "analytics.jsonl") << "{\"event\":\"Level_3\"}\n";
    fs::create_directories(old / "trials" / "mine");
    std::ofstream(old / "trials" / "mine" / "note") << "kept";

    const std::string report = engine::MoveDoubledDataFolder(folder);
    EXPECT_EQ(report, "moved the save from " + old.string() + " to " + folder.string() + "\n");
    EXPECT_FALSE(fs::exists(old));
    EXPECT_EQ(StoredLevel(folder), 7);
    EXPECT_EQ(Read(folder / "analytics.jsonl"), "{\"event\":\"Level_3\"}\n");
    EXPECT_EQ(Read(folder / "trials" / "mine" / "note"), "kept");
    EXPECT_EQ(engine::MoveDoubledDataFolder(folder), "") << "once moved, there is nothing more to do";
}

TEST_F(DoubledDataFolder, AMoveCutShortIsTakenUpAtTheNextStart) {
    KilledStore(old, 4);
    // The journal had moved when the game was killed; the database had not.
    fs::rename(old / "store.sqlite3-wal", folder / "store.sqlite3-wal");
    // Level 4 reads back only if the database joins the journal already lying in the new folder.
    EXPECT_NE(engine::MoveDoubledDataFolder(folder), "");
    EXPECT_FALSE(fs::exists(old));
    EXPECT_EQ(StoredLevel(folder), 4);
}

TEST_F(DoubledDataFolder, ANameTheNewFolderHasAlreadyIsLeftWhereItWas) {
    KilledStore(old, 2);
    std::ofstream(folder / "analytics.jsonl") << "new\n";
    std::ofstream(old / "analytics.jsonl") << "old\n";
    const std::string report = engine::MoveDoubledDataFolder(folder);
    EXPECT_NE(report.find("kept " + (old / "analytics.jsonl").string() + ": " +
                          (folder / "analytics.jsonl").string() + " exists already"),
              std::string::npos)
        << report;
    EXPECT_EQ(Read(folder / "analytics.jsonl"), "new\n");
    EXPECT_EQ(Read(old / "analytics.jsonl"), "old\n") << "nothing is overwritten or lost";
    EXPECT_EQ(StoredLevel(folder), 2) << "the rest moved";
}

TEST_F(DoubledDataFolder, ThePerUserFolderIsTheGamesOwnUnderXdgDataHome) {
    KilledStore(old, 9);
    const char* was = std::getenv("XDG_DATA_HOME");
    // The text is copied because setenv may invalidate the pointer getenv returned.
    const std::string saved = was ? was : "";
    // With `base` as the data home, the expected result is base/wallop, which is `folder`.
    setenv("XDG_DATA_HOME", base.c_str(), 1);
    std::string error;
    const fs::path resolved = engine::ResolveDataFolder({}, error);
    // The variable is process-wide, so it is put back for later tests; unset and empty are kept
    // apart.
    if (was)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(resolved, folder) << error;
    EXPECT_FALSE(fs::exists(old));
    EXPECT_EQ(StoredLevel(folder), 9);
}

}  // namespace
