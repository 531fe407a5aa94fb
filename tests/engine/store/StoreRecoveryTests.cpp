/*
 * Opens stores whose files are damaged, foreign or read-only and checks what is kept, what is
 * logged and whether saving still works. Each damage case prepares a file, then one shared test
 * opens it, looks for the untouched original under a new name and uses the empty replacement. The
 * read-only cases write a healthy store first, take permissions away and expect reads to work
 * while writes are refused. Permissions go back at the end of those tests. Log captures start
 * after the setup, so the counts cover only the opening under test.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>

#include <sqlite3.h>

#include "engine/store/KeyValueStore.h"
#include "tests/engine/store/StoreTestSupport.h"

namespace engine {
namespace {

using store_test::AsAnotherUser;
using store_test::LogCapture;
using store_test::TempFolder;

// A folder has no bytes of its own.
std::string ReadAll(const std::filesystem::path& path) {
    // A folder or a missing path reads as an empty string, so comparing two folders this way says
    // nothing about their contents.
    if (!std::filesystem::is_regular_file(path)) return {};
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Opening the stream truncates the file, so the bytes replace whatever was there.
void WriteAll(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Makes noise from a fixed seed, so each run damages files in the same way. The state wraps at 32
// bits, and a shorter result is the beginning of a longer one.
std::string Garbage(size_t size) {
    std::string bytes(size, '\0');
    uint32_t state = 12345;
    // Takes the top byte of the state, because the low bits of such a generator repeat after short
    // cycles.
    for (char& c : bytes) c = static_cast<char>((state = state * 1664525u + 1013904223u) >> 24);
    return bytes;
}

// A real store with enough entries for several pages, closed so the log is folded into the file.
void WriteHealthyStore(const std::filesystem::path& folder) {
    auto store = KeyValueStore::Open(folder);
    ASSERT_NE(store, nullptr);
    // 2000 values of 40 bytes come to 80,000 bytes before keys, far more than two 4096-byte pages.
    for (int i = 0; i < 2000; ++i)
        ASSERT_TRUE(store->SetString("key " + std::to_string(i), std::string(40, 'v')));
}

// Opening creates the file if it is absent, so a case can build a database from nothing. The SQL
// may hold several statements, which run in order.
void Execute(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

/// A case's name with its spaces and punctuation as underscores, for the test's name.
template <class Case>
std::string ReadableName(const testing::TestParamInfo<Case>& info) {
    // Test names may hold only letters, digits and underscores: "someone else's table" becomes
    // "someone_else_s_table". Two cases whose names differ only in punctuation would clash.
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// One way to spoil a store: apply receives the path where the database belongs and leaves
// something unusable there. Nothing exists at that path yet, though its folder does.
struct Damage {
    const char* name;
    std::function<void(const std::filesystem::path& file)> apply;
};

// GoogleTest finds this by argument type and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

const Damage kDamages[] = {
    {"garbage", [](const std::filesystem::path& file) { WriteAll(file, Garbage(10000)); }},
    {"garbage with a log",
     [](const std::filesystem::path& file) {
         WriteAll(file, Garbage(5000));
         WriteAll(file.string() + "-wal", Garbage(3000));
     }},
    {"text file", [](const std::filesystem::path& file) { WriteAll(file, "player=1\nscore=20\n"); }},
    {"pages overwritten",
     [](const std::filesystem::path& file) {
         // Takes the folder, not the file, because the store picks its own file name inside it.
         WriteHealthyStore(file.parent_path());
         std::string bytes = ReadAll(file);
         // Guards the subtraction and the replacement below, which need bytes beyond the first
         // 4096.
         ASSERT_GT(bytes.size(), 8192u);
         // Keep the header page, scribble over the rest.
         const std::string noise = Garbage(bytes.size() - 4096);
         // The noise is exactly as long as what it replaces, so the file keeps its size and only
         // its contents are wrong.
         bytes.replace(4096, noise.size(), noise);
         WriteAll(file, bytes);
     }},
    {"someone else's table",
     [](const std::filesystem::path& file) {
         // A valid database with a table of the expected name but other columns, so it opens
         // without error and is found out only by its layout.
         Execute(file, "CREATE TABLE entries (a, b); INSERT INTO entries VALUES (1, 2)");
     }},
    {"truncated",
     [](const std::filesystem::path& file) {
         WriteHealthyStore(file.parent_path());
         const std::string bytes = ReadAll(file);
         // Keeps the first third, so the header survives but describes more pages than the file
         // still has.
         WriteAll(file, bytes.substr(0, bytes.size() / 3));
     }},
    // Healthy databases the store cannot write through: without them set aside, saving would stay off.
    {"table without its key",
     [](const std::filesystem::path& file) {
         Execute(file,
                 "CREATE TABLE entries (key TEXT, kind INTEGER, value ANY); "
                 "INSERT INTO entries VALUES ('key 0', 1, 4)");
     }},
    // The right names with the wrong types: statements compile, but a key declared INTEGER fails every
    // write, and a plain table's affinities turn text into numbers as it is stored.
    {"key declared as an integer",
     [](const std::filesystem::path& file) {
         Execute(file,
                 "CREATE TABLE entries (key INTEGER PRIMARY KEY, kind INTEGER, value ANY) STRICT; "
                 "INSERT INTO entries VALUES (0, 1, 4)");
     }},
    {"plain table of text",
     [](const std::filesystem::path& file) {
         Execute(file,
                 "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value TEXT); "
                 "INSERT INTO entries VALUES ('key 0', 1, '4')");
     }},
    {"kind declared as text, not strict",
     [](const std::filesystem::path& file) {
         Execute(file,
                 "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value ANY) "
                 "WITHOUT ROWID; "
                 "INSERT INTO entries VALUES ('key 0', '1', 4)");
     }},
    {"view in place of the table",
     [](const std::filesystem::path& file) {
         // Selecting from the view works just as from a table, so a read alone would not reveal
         // it; a plain view cannot be written to.
         Execute(file,
                 "CREATE TABLE other (key, kind, value); INSERT INTO other VALUES ('key 0', 1, 4); "
                 "CREATE VIEW entries AS SELECT key, kind, value FROM other");
     }},
    {"folder in place of the file",
     [](const std::filesystem::path& file) {
         std::filesystem::create_directories(file);
         // The file inside lets the test see that the folder was moved with its contents, since
         // ReadAll gives nothing for a folder.
         WriteAll(file / "kept.txt", "whatever was in it");
     }},
};

class StoreRecoveryTest : public testing::TestWithParam<Damage> {};

// The same steps run for each damage: record the bytes, open, find the set-aside copy, compare,
// then write to the new store and open it again.
TEST_P(StoreRecoveryTest, DamagedFileIsSetAsideAndTheStoreStartsEmpty) {
    TempFolder folder;
    std::filesystem::create_directories(folder.path());
    const std::filesystem::path file = folder.path() / "store.sqlite3";
    GetParam().apply(file);
    // A failed assert inside apply leaves only that function, so without this check the test would
    // go on with a half-made case.
    if (HasFatalFailure()) return;
    // The bytes are read before Open, which moves the file away and puts a fresh one in its place.
    const std::string damagedBytes = ReadAll(file);
    const bool hadLog = std::filesystem::exists(file.string() + "-wal");
    const std::string damagedLog = hadLog ? ReadAll(file.string() + "-wal") : "";

    LogCapture log;
    auto store = KeyValueStore::Open(folder.path());
    ASSERT_NE(store, nullptr);

    // One warning naming the file and where it went; nothing else above info.
    const auto warnings = log.At(LogLevel::Warning);
    // Exactly one is required before warnings[0] is read; the log and the main file moving
    // together must not make two messages.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(log.At(LogLevel::Error).empty());
    const std::string& line = warnings[0].text;
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_NE(line.find(file.string()), std::string::npos) << line;

    std::filesystem::path aside;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename().string();
        // The log and shared-memory files may be set aside under the same prefix, so they are
        // skipped to leave the main copy.
        if (name.starts_with("store.sqlite3.damaged-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
            aside = entry.path();
    }
    ASSERT_FALSE(aside.empty()) << "no set-aside copy";
    EXPECT_NE(line.find(aside.string()), std::string::npos) << line;
    // Compared inside EXPECT_TRUE so that a failure does not print thousands of raw bytes.
    EXPECT_TRUE(ReadAll(aside) == damagedBytes) << "the set-aside copy was changed";
    if (std::filesystem::is_directory(aside)) {
        EXPECT_EQ(ReadAll(aside / "kept.txt"), "whatever was in it") << "the folder was not moved whole";
    }
    if (hadLog) {
        EXPECT_TRUE(ReadAll(aside.string() + "-wal") == damagedLog) << "the log was not moved along";
    }

    // Several of the damaged files held "key 0", so its absence shows that nothing was carried
    // over into the new store.
    EXPECT_FALSE(store->HasKey("key 0"));
    ASSERT_TRUE(store->SetInt("fresh", 1));
    EXPECT_EQ(store->GetInt("fresh"), 1);

    // The new file is healthy: a second open is silent.
    store.reset();
    // The store is closed before this second capture starts, so it hears only the new opening and
    // what follows.
    LogCapture again;
    store = KeyValueStore::Open(folder.path());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("fresh"), 1);
    EXPECT_TRUE(again.At(LogLevel::Warning).empty());
    EXPECT_TRUE(again.At(LogLevel::Error).empty());
}

INSTANTIATE_TEST_SUITE_P(Store, StoreRecoveryTest, testing::ValuesIn(kDamages), ReadableName<Damage>);

// A read-only case: the database file is made read-only in each, and folder gives the permissions
// of the folder around it.
struct ReadOnly {
    const char* name;
    std::filesystem::perms folder;
};

void PrintTo(const ReadOnly& c, std::ostream* out) {
    *out << c.name;
}

// In the first case new files can still be made beside the database. In the second they cannot, so
// neither a log nor a set-aside copy could be created.
const ReadOnly kReadOnly[] = {
    {"read-only file", std::filesystem::perms::all},
    {"read-only file in a read-only folder",
     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
         std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
         std::filesystem::perms::others_read | std::filesystem::perms::others_exec},
};

class ReadOnlyStoreTest : public testing::TestWithParam<ReadOnly> {};

// Checks that a store that cannot be written still serves its values, refuses each change and
// leaves the file byte for byte as it was.
TEST_P(ReadOnlyStoreTest, IsReadAndSaysOnceThatProgressWillNotBeSaved) {
    TempFolder folder;
    {
        auto store = KeyValueStore::Open(folder.path());
        ASSERT_NE(store, nullptr);
        ASSERT_TRUE(store->SetInt("CurrentLevel", 7));
        ASSERT_TRUE(store->SetString("Coins", "lots"));
    }  // closing folds the log into the file and removes it
    const std::filesystem::path file = folder.path() / "store.sqlite3";
    const std::string bytes = ReadAll(file);
    using std::filesystem::perms;
    std::filesystem::permissions(file, perms::owner_read | perms::group_read | perms::others_read);
    std::filesystem::permissions(folder.path(), GetParam().folder);

    // The second start must behave like the first: the warnings come again, and nothing the first
    // start did has altered the file.
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        // Declared first and so destroyed last, which keeps it in force until the store has
        // closed.
        AsAnotherUser user;
        LogCapture log;
        auto store = KeyValueStore::Open(folder.path());
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(store->readOnly());
        EXPECT_EQ(store->GetInt("CurrentLevel"), 7);
        // Unlike writes under a passing lock, these are refused outright, and the 7 read back
        // below shows that the 8 was not kept in memory either.
        EXPECT_FALSE(store->SetInt("CurrentLevel", 8));
        EXPECT_FALSE(store->SetString("Name", "Ann"));
        EXPECT_FALSE(store->DeleteKey("Coins"));
        EXPECT_TRUE(store->Flush()) << "nothing to fold, and quitting must not complain";
        EXPECT_EQ(store->GetInt("CurrentLevel"), 7);
        // "Coins" holds text, so the default 2 comes back. That also produces the second warning,
        // which shows that the refused DeleteKey left the entry in place.
        EXPECT_EQ(store->GetInt("Coins", 2), 2);

        const auto warnings = log.At(LogLevel::Warning);
        // Three refused changes add no warnings of their own; the two are the one from opening and
        // the one from reading "Coins" as an integer.
        ASSERT_EQ(warnings.size(), 2u);
        EXPECT_EQ(warnings[0].text,
                  "Store: " + file.string() +
                      " cannot be written to; the game reads it, but progress will not be saved");
        EXPECT_EQ(warnings[1].text,
                  "Store: the entry 'Coins' holds the text 'lots' where an integer belongs, so it reads as "
                  "2; it stays "
                  "as it is in the read-only store");
        EXPECT_TRUE(log.At(LogLevel::Error).empty());
    }

    // Write permission on the folder has to come back before entries in it can be removed.
    std::filesystem::permissions(folder.path(), perms::all);
    EXPECT_TRUE(ReadAll(file) == bytes) << "the read-only file was changed";
    // A file that is merely read-only is not damaged, so it must not have been moved aside under a
    // new name.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with("store.sqlite3.damaged-")) << "set aside";
}

INSTANTIATE_TEST_SUITE_P(Store, ReadOnlyStoreTest, testing::ValuesIn(kReadOnly), ReadableName<ReadOnly>);

// A copy of a game's folder made while it ran holds a log but no -shm; in a folder nobody may write, the
// -shm cannot be made, and the main file is read as it stands.
TEST(ReadOnlyStoreTest, ALogWithoutItsShmInAReadOnlyFolderReadsTheMainFile) {
    TempFolder folder;
    const std::filesystem::path copy = folder.path() / "copy";
    {
        auto store = KeyValueStore::Open(folder.path());
        ASSERT_NE(store, nullptr);
        ASSERT_TRUE(store->SetInt("CurrentLevel", 7));
        // Folds the 7 into the main file, so the next write is the only thing the log holds.
        ASSERT_TRUE(store->Flush());
        ASSERT_TRUE(store->SetInt("CurrentLevel", 8));  // in the log only
        std::filesystem::create_directories(copy);
        // The copy is made while the store is still open, because closing would fold the log into
        // the main file and remove it. The -shm file is left out on purpose.
        for (const char* name : {"store.sqlite3", "store.sqlite3-wal"})
            std::filesystem::copy_file(folder.path() / name, copy / name);
    }
    // Confirms the setup: without a log in the copy the test would pass without reaching the case
    // it is about.
    ASSERT_TRUE(std::filesystem::exists(copy / "store.sqlite3-wal"));
    using std::filesystem::perms;
    // Read and enter, but no write: SQLite needs a -shm file to use the log and cannot create one
    // here.
    std::filesystem::permissions(copy, perms::owner_read | perms::owner_exec | perms::group_read |
                                           perms::group_exec | perms::others_read | perms::others_exec);
    {
        AsAnotherUser user;
        LogCapture log;
        auto store = KeyValueStore::Open(copy);
        ASSERT_NE(store, nullptr) << (log.At(LogLevel::Error).empty() ? "" : log.At(LogLevel::Error)[0].text);
        EXPECT_TRUE(store->readOnly());
        // 7 is the flushed value. The 8 exists only in the log, which cannot be used here, so the
        // older value is the expected answer.
        EXPECT_EQ(store->GetInt("CurrentLevel"), 7);
        EXPECT_TRUE(log.At(LogLevel::Error).empty());
        // The fallback to the main file is no error; one warning covers the whole opening.
        EXPECT_EQ(log.At(LogLevel::Warning).size(), 1u);
    }
    std::filesystem::permissions(copy, perms::all);
}

}  // namespace
}  // namespace engine
