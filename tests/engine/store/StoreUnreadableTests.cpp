/*
 * Checks what a KeyValueStore does with a row that cannot be read as the type or range asked for:
 * the caller gets the default, one warning is logged and the row is copied to the key with
 * ".unreadable" added. A table of cases puts one such row under "k", through the store's setters
 * or by raw SQL on its file. The parameterized test then compares the rows before and after the
 * read through a SQLite connection of its own, so the store's view of its data is not taken on
 * trust. Two plain tests cover a key that already has a copy and reads that must log nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>

#include <sqlite3.h>

#include "engine/store/KeyValueStore.h"
#include "tests/engine/store/StoreTestSupport.h"

namespace engine {
namespace {

using store_test::LogCapture;
using store_test::TempFolder;

/// Runs sql on the store's file through a connection of its own, as a hand edit or another program would.
void Edit(const std::filesystem::path& file, const char* sql) {
    // A failed open returns from this function only, so a caller that depends on the edit has to
    // check HasFatalFailure.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    // EXPECT rather than ASSERT, so that the connection is still closed when the sql fails. The
    // message is read before the close because it belongs to the connection.
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

/// The row under key as SQLite holds it: kind, storage class and value; empty when there is none.
std::string RowAsStored(const std::filesystem::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    std::string row;
    if (sqlite3_open(file.string().c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        // For the blob case this gives "1 blob X'0102'". quote() turns a NULL value into the word
        // NULL; without it, joining with || would make the whole row NULL.
        sqlite3_prepare_v2(
            db, "SELECT kind || ' ' || typeof(value) || ' ' || quote(value) FROM entries WHERE key = ?1", -1,
            &select, nullptr);
        sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        // The text belongs to the statement, so it is copied into row before sqlite3_finalize.
        if (sqlite3_step(select) == SQLITE_ROW)
            row = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        sqlite3_finalize(select);
    }
    // Outside the if, since SQLite usually hands out a connection to be closed even when opening
    // fails, and closing a null one does nothing.
    sqlite3_close(db);
    return row;
}

struct Unreadable {
    const char* name;
    std::function<void(KeyValueStore&)> put;  // writes the entry "k"
    // Asks for "k" with a default that differs from what is stored, and tells whether that default
    // came back.
    std::function<bool(KeyValueStore&)> readsTheDefault;
    const char* message;  // the one warning, with the default it reads as
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's bytes.
void PrintTo(const Unreadable& c, std::ostream* out) {
    *out << c.name;
}

// Writes kinds and values that do not match, such as a blob marked as kind 1, by going past the
// store's setters.
void PutRaw(KeyValueStore& store, const char* sql) {
    Edit(store.filePath(), sql);
}

// SQLite stores a NaN as NULL, which is how SetFloat produces the NULL case. The range cases hold
// proper integers that miss the asked limits: 1 << 40 is 1099511627776, above 2147483647. 1e300 is
// a valid double but exceeds the largest float, about 3.4e38.
const Unreadable kUnreadables[] = {
    {"TextWhereAnIntegerBelongs", [](KeyValueStore& s) { ASSERT_TRUE(s.SetString("k", "seven")); },
     [](KeyValueStore& s) { return s.GetInt("k", 3) == 3; },
     "Store: the entry 'k' holds the text 'seven' where an integer belongs, so it reads as 3"},
    {"RealWhereAnIntegerBelongs", [](KeyValueStore& s) { ASSERT_TRUE(s.SetFloat("k", 2.5f)); },
     [](KeyValueStore& s) { return s.GetInt("k", 3) == 3; },
     "Store: the entry 'k' holds the real number 2.5 where an integer belongs, so it reads as 3"},
    {"NullWhereAnIntegerBelongs",
     [](KeyValueStore& s) { ASSERT_TRUE(s.SetFloat("k", std::numeric_limits<float>::quiet_NaN())); },
     [](KeyValueStore& s) { return s.GetInt("k", 3) == 3; },
     "Store: the entry 'k' holds NULL where an integer belongs, so it reads as 3"},
    {"BlobMarkedAsAnInteger",
     [](KeyValueStore& s) { PutRaw(s, "INSERT INTO entries VALUES ('k', 1, X'0102')"); },
     [](KeyValueStore& s) { return s.GetInt("k", 3) == 3; },
     "Store: the entry 'k' holds a blob of 2 bytes marked as kind 1 where an integer belongs, so it reads as "
     "3"},
    {"TextMarkedAsAnInteger", [](KeyValueStore& s) { PutRaw(s, "INSERT INTO entries VALUES ('k', 1, '5')"); },
     [](KeyValueStore& s) { return s.GetInt("k", 3) == 3; },
     "Store: the entry 'k' holds the text '5' marked as kind 1 where an integer belongs, so it reads as 3"},
    {"IntegerAboveTheAskedRange", [](KeyValueStore& s) { ASSERT_TRUE(s.SetInt("k", int64_t{1} << 40)); },
     [](KeyValueStore& s) { return s.GetInt("k", 0, 0, INT32_MAX) == 0; },
     "Store: the entry 'k' holds the integer 1099511627776 where an integer from 0 to 2147483647 belongs, so "
     "it reads as 0"},
    {"IntegerBelowTheAskedRange", [](KeyValueStore& s) { ASSERT_TRUE(s.SetInt("k", -1)); },
     [](KeyValueStore& s) { return s.GetInt("k", 0, 0, 10) == 0; },
     "Store: the entry 'k' holds the integer -1 where an integer from 0 to 10 belongs, so it reads as 0"},
    {"IntegerWhereAFloatBelongs", [](KeyValueStore& s) { ASSERT_TRUE(s.SetInt("k", 5)); },
     [](KeyValueStore& s) { return s.GetFloat("k", 0.5f) == 0.5f; },
     "Store: the entry 'k' holds the integer 5 where a float belongs, so it reads as 0.5"},
    {"RealBeyondAnyFloat", [](KeyValueStore& s) { PutRaw(s, "INSERT INTO entries VALUES ('k', 2, 1e300)"); },
     [](KeyValueStore& s) { return s.GetFloat("k", 0.5f) == 0.5f; },
     "Store: the entry 'k' holds the real number 1e+300 where a float belongs, so it reads as 0.5"},
    {"IntegerWhereATextBelongs", [](KeyValueStore& s) { ASSERT_TRUE(s.SetInt("k", 5)); },
     [](KeyValueStore& s) { return s.GetString("k", "none") == "none"; },
     "Store: the entry 'k' holds the integer 5 where a text belongs, so it reads as 'none'"},
};

class StoreReadTest : public testing::Test {
protected:
    void SetUp() override {
        store_ = KeyValueStore::Open(folder_.path());
        ASSERT_NE(store_, nullptr);
    }

    // Declared before store_, so it is destroyed after it: the store is gone before its folder is
    // removed.
    TempFolder folder_;
    std::unique_ptr<KeyValueStore> store_;
};

class UnreadableEntryTest : public StoreReadTest, public testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableEntryTest, IsReportedKeptAsideAsItIsAndReadsAsTheDefault) {
    const Unreadable& c = GetParam();
    c.put(*store_);
    // An ASSERT inside put leaves only that lambda, so the test has to stop here itself.
    if (HasFatalFailure()) return;
    // Taken before the read, to have something to compare both the copy and the untouched entry
    // with.
    const std::string stored = RowAsStored(store_->filePath(), "k");

    // Starts after the entry is written, so only lines logged by the read and what follows are
    // counted.
    LogCapture log;
    EXPECT_TRUE(c.readsTheDefault(*store_));
    const auto warnings = log.At(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].text, std::string(c.message) + "; a copy is kept under 'k.unreadable'");
    EXPECT_TRUE(log.At(LogLevel::Error).empty());
    EXPECT_EQ(RowAsStored(store_->filePath(), "k.unreadable"), stored)
        << "the copy is not the entry as it was";
    EXPECT_EQ(RowAsStored(store_->filePath(), "k"), stored) << "the entry itself was changed";
}

INSTANTIATE_TEST_SUITE_P(Store, UnreadableEntryTest, testing::ValuesIn(kUnreadables),
                         [](const testing::TestParamInfo<Unreadable>& info) {
                             // Becomes part of the test's name, so each case name must be unique
                             // and made of letters and digits.
                             return std::string(info.param.name);
                         });

TEST_F(StoreReadTest, TheFirstUnreadableCopyIsTheOneKept) {
    ASSERT_TRUE(store_->SetString("k", "first"));
    // Makes the copy that holds "first". Its warning comes before the capture below and is not
    // counted there.
    EXPECT_EQ(store_->GetInt("k", 1), 1);
    ASSERT_TRUE(store_->SetString("k", "second"));
    LogCapture log;
    EXPECT_EQ(store_->GetInt("k", 1), 1);
    ASSERT_EQ(log.At(LogLevel::Warning).size(), 1u);
    EXPECT_EQ(log.At(LogLevel::Warning)[0].text,
              "Store: the entry 'k' holds the text 'second' where an integer belongs, so it reads as 1; an "
              "earlier copy is already kept under 'k.unreadable'");
    // Had the second read replaced the copy, this would be "second".
    EXPECT_EQ(store_->GetString("k.unreadable"), "first");
}

TEST_F(StoreReadTest, ReadableEntriesAndMissingKeysSayNothing) {
    ASSERT_TRUE(store_->SetInt("level", 5));
    ASSERT_TRUE(store_->SetFloat("volume", 0.25f));
    ASSERT_TRUE(store_->SetString("name", "Ann"));
    LogCapture log;
    EXPECT_EQ(store_->GetInt("level", 0, 5, 5), 5);  // both ends of the range belong to it
    EXPECT_EQ(store_->GetInt("level", 0, 0, 5), 5);
    EXPECT_EQ(store_->GetInt("level", 0, 5, 9), 5);
    EXPECT_EQ(store_->GetFloat("volume"), 0.25f);
    EXPECT_EQ(store_->GetString("name"), "Ann");
    // A missing key also reads as its default, but there is nothing to report or copy.
    EXPECT_EQ(store_->GetInt("missing", 4), 4);
    EXPECT_TRUE(log.At(LogLevel::Warning).empty());
    EXPECT_TRUE(log.At(LogLevel::Error).empty());
    EXPECT_FALSE(store_->HasKey("missing.unreadable"));
    EXPECT_FALSE(store_->HasKey("level.unreadable"));
}

}  // namespace
}  // namespace engine
