/*
 * Exercises the key-value store through its public calls: typed values, exact keys, defaults,
 * deletion, flushing and opening. Fixture tests start with an open store in their own temporary
 * folder and may call Reopen to check what reached the disk. The sample tables are shared by a
 * writer and a reader that build the same keys from the same indexes, so both must change
 * together. Two tests at the end open stores without the fixture, because the folder itself is
 * what they vary.
 */
#include "engine/store/KeyValueStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <string>

#include "tests/engine/store/StoreTestSupport.h"

namespace engine {
namespace {

using store_test::LogCapture;
using store_test::TempFolder;

// Includes both ends of the 64-bit range, plus 2^53 + 1, which would come back as 2^53 if integers
// passed through a double.
const int64_t kInts[] = {0,
                         -1,
                         42,
                         std::numeric_limits<int64_t>::max(),
                         std::numeric_limits<int64_t>::min(),
                         (int64_t{1} << 53) + 1};  // not exact as a double
// Covers the largest and the smallest positive float and both infinities, since a store that went
// through rounded text could lose them.
const float kFloats[] = {0.0f,
                         -2.5f,
                         3.14159274f,
                         0.1f,  // not exact in binary: must come back as the same float
                         std::numeric_limits<float>::max(),
                         std::numeric_limits<float>::denorm_min(),
                         std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity()};
// The string with a NUL is built with its length, 3 + 1 + 6 = 10; without it the constructor would
// stop at the NUL and the test would store just "nul".
const std::string kStrings[] = {
    "",
    "hello",
    "ünïcødé ✓ 🎯 日本語",
    "007",  // numeric-looking text stays text
    "1e3",
    std::string("nul\0inside", 10),
    "'; DROP TABLE entries; --",
    std::string(100000, 'x'),
};

class StoreTest : public testing::Test {
protected:
    void Reopen() {
        // The old store must close before the new one opens. A plain assignment would call Open
        // first, with the old connection still holding the file.
        store_.reset();
        store_ = KeyValueStore::Open(folder_.path());
        ASSERT_NE(store_, nullptr);
    }
    void SetUp() override { Reopen(); }

    TempFolder folder_;
    std::unique_ptr<KeyValueStore> store_;
};

// Writes every sample under its own key, optionally reopens, and reads them all back.
void WriteSamples(KeyValueStore& store) {
    // The index is part of the key, so no sample overwrites another and ExpectSamples can rebuild
    // the same names.
    for (size_t i = 0; i < std::size(kInts); ++i)
        ASSERT_TRUE(store.SetInt("int " + std::to_string(i), kInts[i]));
    for (size_t i = 0; i < std::size(kFloats); ++i)
        ASSERT_TRUE(store.SetFloat("float " + std::to_string(i), kFloats[i]));
    for (size_t i = 0; i < std::size(kStrings); ++i)
        ASSERT_TRUE(store.SetString("string " + std::to_string(i), kStrings[i]));
    // NaN is kept out of the table because it does not compare equal even to itself; the reader
    // checks it with isnan.
    ASSERT_TRUE(store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN()));
}

// The defaults passed here, 7 and "default", appear in none of the tables, so a missing entry
// cannot pass for a stored one.
void ExpectSamples(KeyValueStore& store) {
    for (size_t i = 0; i < std::size(kInts); ++i)
        EXPECT_EQ(store.GetInt("int " + std::to_string(i), 7), kInts[i]);
    for (size_t i = 0; i < std::size(kFloats); ++i)
        EXPECT_EQ(store.GetFloat("float " + std::to_string(i), 7.0f), kFloats[i]) << i;
    for (size_t i = 0; i < std::size(kStrings); ++i)
        EXPECT_EQ(store.GetString("string " + std::to_string(i), "default"), kStrings[i]) << i;
    EXPECT_TRUE(std::isnan(store.GetFloat("nan", 7.0f)));
}

TEST_F(StoreTest, EveryKindRoundTrips) {
    WriteSamples(*store_);
    ExpectSamples(*store_);
}

TEST_F(StoreTest, ReopeningKeepsEverythingAndLogsNothing) {
    WriteSamples(*store_);
    // Capture starts after the writes, so it hears just the closing, the second opening and the
    // reads.
    LogCapture log;
    Reopen();
    ExpectSamples(*store_);
    EXPECT_TRUE(log.At(LogLevel::Warning).empty());
    EXPECT_TRUE(log.At(LogLevel::Error).empty());
}

TEST_F(StoreTest, KeysAreExactStrings) {
    // The keys differ in as little as case, a trailing space or the byte after a NUL. A store that
    // cut keys at the NUL would treat the last two as one.
    const std::string keys[] = {
        "", "Score", "score", "score ", "ключ 🔑", "a'b\"c", std::string("k\0x", 3), std::string("k\0y", 3)};
    for (size_t i = 0; i < std::size(keys); ++i)
        ASSERT_TRUE(store_->SetInt(keys[i], static_cast<int64_t>(i)));
    // Reading starts once all the keys are written, so if two were merged the earlier one would
    // return the later index.
    for (size_t i = 0; i < std::size(keys); ++i)
        EXPECT_EQ(store_->GetInt(keys[i], -1), static_cast<int64_t>(i));
}

TEST_F(StoreTest, MissingOrOtherKindGivesTheDefault) {
    ASSERT_TRUE(store_->SetInt("int", 5));
    ASSERT_TRUE(store_->SetFloat("float", 2.5f));
    ASSERT_TRUE(store_->SetString("string", "12"));

    // Nothing is converted between kinds: neither the float 2.5 nor the text "12" is read as an
    // integer.
    for (const char* key : {"missing", "float", "string"}) EXPECT_EQ(store_->GetInt(key, -9), -9) << key;
    for (const char* key : {"missing", "int", "string"})
        EXPECT_EQ(store_->GetFloat(key, -9.5f), -9.5f) << key;
    for (const char* key : {"missing", "int", "float"})
        EXPECT_EQ(store_->GetString(key, "dflt"), "dflt") << key;
    EXPECT_EQ(store_->GetInt("missing"), 0);
    EXPECT_EQ(store_->GetString("missing"), "");
}

// A key holds one entry whatever its kind, so the text displaces the 5 and the later 6 displaces
// the text.
TEST_F(StoreTest, SettingAnotherKindReplacesTheEntry) {
    ASSERT_TRUE(store_->SetInt("value", 5));
    ASSERT_TRUE(store_->SetString("value", "five"));
    EXPECT_EQ(store_->GetInt("value", -1), -1);
    EXPECT_EQ(store_->GetString("value"), "five");
    ASSERT_TRUE(store_->SetInt("value", 6));
    EXPECT_EQ(store_->GetInt("value"), 6);
    EXPECT_EQ(store_->GetString("value", "gone"), "gone");
}

TEST_F(StoreTest, HasKeyDeleteKeyDeleteAll) {
    ASSERT_TRUE(store_->SetInt("a", 1));
    ASSERT_TRUE(store_->SetString("b", ""));  // an empty string is still an entry
    EXPECT_TRUE(store_->HasKey("a"));
    EXPECT_TRUE(store_->HasKey("b"));
    EXPECT_FALSE(store_->HasKey("c"));

    ASSERT_TRUE(store_->DeleteKey("a"));
    // Deleting a key that does not exist counts as success, so callers need not check first.
    ASSERT_TRUE(store_->DeleteKey("never there"));
    EXPECT_FALSE(store_->HasKey("a"));
    EXPECT_EQ(store_->GetInt("a", 3), 3);
    EXPECT_TRUE(store_->HasKey("b"));

    ASSERT_TRUE(store_->SetFloat("c", 1));
    ASSERT_TRUE(store_->DeleteAll());
    EXPECT_FALSE(store_->HasKey("b"));
    EXPECT_FALSE(store_->HasKey("c"));
    // Opening again shows that the deletion reached the file and was not just forgotten in memory.
    Reopen();
    EXPECT_FALSE(store_->HasKey("b"));
}

TEST_F(StoreTest, FlushEmptiesTheWriteAheadLog) {
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(store_->SetInt("key " + std::to_string(i), i));
    // SQLite keeps its write-ahead log beside the database, under the same name with "-wal" added.
    const std::filesystem::path wal = store_->filePath().string() + "-wal";
    // The log must hold something first, or finding it empty after the flush would prove nothing.
    ASSERT_GT(std::filesystem::file_size(wal), 0u);
    ASSERT_TRUE(store_->Flush());
    // The log file stays in place at length 0 while the store is open; file_size would throw if it
    // were gone.
    EXPECT_EQ(std::filesystem::file_size(wal), 0u);
    EXPECT_EQ(store_->GetInt("key 99"), 99);
}

TEST(StoreOpenTest, CreatesMissingFolders) {
    TempFolder folder;
    const std::filesystem::path nested = folder.path() / "a" / "b";
    auto store = KeyValueStore::Open(nested);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->filePath(), nested / "store.sqlite3");
    EXPECT_TRUE(std::filesystem::exists(nested / "store.sqlite3"));
}

TEST(StoreOpenTest, UnusableFolderGivesNullAndAnError) {
    TempFolder folder;
    std::filesystem::create_directories(folder.path());
    // A regular file stands where the folder should be, so no store can be created beneath it.
    const std::filesystem::path notAFolder = folder.path() / "file";
    { std::ofstream(notAFolder) << "x"; }

    LogCapture log;
    EXPECT_EQ(KeyValueStore::Open(notAFolder), nullptr);
    // The failure is reported once, so a caller that gets null need not log it again.
    EXPECT_EQ(log.At(LogLevel::Error).size(), 1u);
}

}  // namespace
}  // namespace engine
