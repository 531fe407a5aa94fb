#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include <sqlite3.h>

#include "engine/store/KeyValueStore.h"
#include "tests/engine/store/StoreTestSupport.h"

namespace engine {
namespace {

using store_test::LogCapture;
using store_test::TempFolder;

/// Another process that takes the store file's lock, holds it until told to let go, then commits what it
/// wrote under the lock and exits. In rollback mode its lock keeps readers out too.
class LockHolder {
public:
    enum class Mode { WriteAheadLog, Rollback };

    LockHolder(const std::filesystem::path& file, Mode mode) {
        int ready[2], release[2];
        if (pipe(ready) != 0 || pipe(release) != 0) std::abort();
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            close(release[1]);
            sqlite3* db = nullptr;
            const char* lock = mode == Mode::Rollback
                                   ? "PRAGMA journal_mode=DELETE; BEGIN EXCLUSIVE; "
                                     "INSERT INTO entries VALUES ('Other', 1, 5)"
                                   : "BEGIN IMMEDIATE; INSERT INTO entries VALUES ('Other', 1, 5)";
            const bool locked = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
                                sqlite3_exec(db, lock, nullptr, nullptr, nullptr) == SQLITE_OK;
            const char said = locked ? 'y' : 'n';
            if (write(ready[1], &said, 1) != 1) _exit(2);
            char go = 0;
            if (read(release[0], &go, 1) != 1) _exit(2);
            const bool committed = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
            sqlite3_close(db);
            _exit(locked && committed ? 0 : 1);
        }
        close(ready[1]);
        close(release[0]);
        release_ = release[1];
        char said = 0;
        locked_ = read(ready[0], &said, 1) == 1 && said == 'y';
        close(ready[0]);
    }
    ~LockHolder() { Release(); }

    bool locked() const { return locked_; }
    /// Lets go of the lock; true if the other process committed and exited cleanly.
    bool Release() {
        if (pid_ <= 0) return finished_;
        const char go = 'g';
        finished_ = write(release_, &go, 1) == 1;
        close(release_);
        int status = 0;
        finished_ =
            waitpid(pid_, &status, 0) == pid_ && finished_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        pid_ = -1;
        return finished_;
    }
    /// Lets go from another thread after a while, as the other program would on its own.
    std::thread ReleaseAfter(std::chrono::milliseconds wait) {
        return std::thread([this, wait] {
            std::this_thread::sleep_for(wait);
            Release();
        });
    }

private:
    pid_t pid_ = -1;
    int release_ = -1;
    bool locked_ = false;
    bool finished_ = false;
};

/// What a separate connection finds in the file: the integer under key, or -1.
int64_t InTheFile(const std::filesystem::path& file, const char* key) {
    sqlite3* db = nullptr;
    int64_t value = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM entries WHERE key = ?1", -1, &select, nullptr);
        sqlite3_bind_text(select, 1, key, -1, SQLITE_STATIC);
        if (sqlite3_step(select) == SQLITE_ROW) value = sqlite3_column_int64(select, 0);
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
    return value;
}

// While another program holds the write lock a write waits a few milliseconds, never its old two seconds:
// it is kept, read back as written, said once, and saved the moment the lock goes, beside what the other
// program wrote.
TEST(BusyStoreTest, WritesAreKeptWhileAnotherProcessHoldsTheLockAndSavedWhenItGoes) {
    TempFolder folder;
    auto store = KeyValueStore::Open(folder.path());
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->SetInt("CurrentLevel", 1));
    ASSERT_TRUE(store->SetInt("Gone", 3));
    const std::filesystem::path file = store->filePath();

    LogCapture log;
    LockHolder holder(file, LockHolder::Mode::WriteAheadLog);
    ASSERT_TRUE(holder.locked());
    for (int level = 2; level <= 20; ++level) EXPECT_TRUE(store->SetInt("CurrentLevel", level));
    EXPECT_TRUE(store->SetString("Name", "Ann"));
    EXPECT_TRUE(store->DeleteKey("Gone"));
    store->RetryKeptWrites();
    EXPECT_TRUE(store->HasKeptWrites());
    EXPECT_EQ(store->GetInt("CurrentLevel"), 20) << "read back from what is kept";
    EXPECT_EQ(store->GetString("Name"), "Ann");
    EXPECT_FALSE(store->HasKey("Gone"));
    EXPECT_EQ(InTheFile(file, "CurrentLevel"), 1) << "nothing reached the file under the lock";
    ASSERT_EQ(log.At(LogLevel::Warning).size(), 1u) << "one message for the whole spell";
    EXPECT_NE(log.At(LogLevel::Warning)[0].text.find("is held by another program; writes are kept"),
              std::string::npos);
    EXPECT_TRUE(log.At(LogLevel::Error).empty());

    ASSERT_TRUE(holder.Release());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (store->HasKeptWrites() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        store->RetryKeptWrites();
    }
    EXPECT_FALSE(store->HasKeptWrites());
    EXPECT_EQ(InTheFile(file, "CurrentLevel"), 20);
    EXPECT_EQ(InTheFile(file, "Gone"), -1);
    EXPECT_EQ(InTheFile(file, "Other"), 5) << "what the other program wrote stays";
    EXPECT_EQ(store->GetString("Name"), "Ann");
    ASSERT_EQ(log.At(LogLevel::Info).size(), 1u);
    EXPECT_NE(log.At(LogLevel::Info)[0].text.find("is free again; 3 kept write(s) are saved"),
              std::string::npos);
    EXPECT_TRUE(log.At(LogLevel::Error).empty());
}

// A game that quits while the lock is still held waits for it a little longer than a frame would.
TEST(BusyStoreTest, ClosingSavesWhatIsKeptOnceTheLockGoes) {
    TempFolder folder;
    auto store = KeyValueStore::Open(folder.path());
    ASSERT_NE(store, nullptr);
    const std::filesystem::path file = store->filePath();
    LockHolder holder(file, LockHolder::Mode::WriteAheadLog);
    ASSERT_TRUE(holder.locked());
    LogCapture log;
    ASSERT_TRUE(store->SetInt("Coins", 542));
    ASSERT_TRUE(store->DeleteAll());
    ASSERT_TRUE(store->SetInt("CurrentLevel", 4));
    EXPECT_EQ(store->GetInt("Coins", -7), -7) << "deleted after it was written";
    std::thread release = holder.ReleaseAfter(std::chrono::milliseconds(200));
    store.reset();
    release.join();
    EXPECT_TRUE(log.At(LogLevel::Error).empty());
    EXPECT_EQ(InTheFile(file, "CurrentLevel"), 4);
    EXPECT_EQ(InTheFile(file, "Coins"), -1);
    EXPECT_EQ(InTheFile(file, "Other"), -1) << "deleting all came after the other program's entry";
}

// A lock that keeps even readers out (rollback mode) at the start is waited for, not taken for no store.
TEST(BusyStoreTest, AStoreLockedAtTheStartIsOpenedOnceTheLockGoes) {
    TempFolder folder;
    {
        auto store = KeyValueStore::Open(folder.path());
        ASSERT_NE(store, nullptr);
        ASSERT_TRUE(store->SetInt("CurrentLevel", 23));
    }
    const std::filesystem::path file = folder.path() / KeyValueStore::kFileName;
    LockHolder holder(file, LockHolder::Mode::Rollback);
    ASSERT_TRUE(holder.locked());
    std::thread release = holder.ReleaseAfter(std::chrono::milliseconds(2500));  // past the first wait
    LogCapture log;
    auto store = KeyValueStore::Open(folder.path());
    release.join();
    ASSERT_NE(store, nullptr) << (log.At(LogLevel::Error).empty() ? "" : log.At(LogLevel::Error)[0].text);
    EXPECT_EQ(store->GetInt("CurrentLevel"), 23);
    EXPECT_EQ(store->GetInt("Other"), 5);
    ASSERT_EQ(log.At(LogLevel::Warning).size(), 1u);
    EXPECT_NE(log.At(LogLevel::Warning)[0].text.find("is locked by another program; waiting"),
              std::string::npos);
    EXPECT_TRUE(store->SetInt("CurrentLevel", 24));
    EXPECT_FALSE(store->HasKeptWrites());
}

}  // namespace
}  // namespace engine
