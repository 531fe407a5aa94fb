#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/Statement.h"

struct sqlite3;

namespace engine {

/// The game's persistent key-value store: integer, float and string entries in one SQLite file
/// (store.sqlite3) in the data folder. Every Set and Delete is committed before it returns, so a game
/// killed right after keeps it; only while another program holds the file's write lock is a write kept
/// in memory instead (a short wait, never a frame's worth, one warning), read back from there, and
/// written as soon as the lock goes (RetryKeptWrites, every write, Flush, closing). A Get of a missing key
/// returns the default; a Get of a key holding anything else than what it reads (another kind, a damaged
/// value, an integer out of the asked range) says so in the log, keeps the entry aside (KeepUnreadableCopy)
/// and returns the default. Failures are logged with the key and never throw. Single-threaded.
class KeyValueStore {
public:
    static constexpr std::string_view kFileName = "store.sqlite3";
    /// Appended to a key for the copy kept of an entry that could not be read.
    static constexpr std::string_view kUnreadableCopySuffix = ".unreadable";

    /// Opens (or creates) the store in dataFolder, creating the folder if needed. A file the store
    /// cannot use is moved aside and the store starts empty, with one warning. A file that cannot be
    /// written to is read, with one warning that nothing will be saved. Null, with an error logged,
    /// only when no working store can be made there.
    static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& dataFolder);

    /// The store the game reads and writes (set by the app, or by a test); null when there is none.
    static KeyValueStore* Current() { return current_; }
    static void SetCurrent(KeyValueStore* store) { current_ = store; }

    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    [[nodiscard]] bool SetInt(std::string_view key, int64_t value);
    /// Kept as a double on disk; read back as the same float.
    [[nodiscard]] bool SetFloat(std::string_view key, float value);
    [[nodiscard]] bool SetString(std::string_view key, std::string_view value);

    /// The integer under key if it lies in [min, max]. Reads may write: an unreadable entry is kept aside.
    int64_t GetInt(std::string_view key, int64_t defaultValue = 0,
                   int64_t min = std::numeric_limits<int64_t>::min(),
                   int64_t max = std::numeric_limits<int64_t>::max());
    float GetFloat(std::string_view key, float defaultValue = 0.0f);
    std::string GetString(std::string_view key, std::string_view defaultValue = {});

    /// True if the key holds a value of any kind.
    bool HasKey(std::string_view key) const;
    /// Removing a missing key succeeds.
    [[nodiscard]] bool DeleteKey(std::string_view key);
    [[nodiscard]] bool DeleteAll();
    /// Folds the write-ahead log back into the main file. Nothing depends on it for safety: call it
    /// when the game goes to the background or quits, to keep the files small. A read-only store has
    /// written nothing to fold: true.
    [[nodiscard]] bool Flush();

    /// Writes what was kept while the file was busy, if the lock has gone; at most every kRetryInterval,
    /// so a frame can call it at no cost. Nothing to do when nothing is kept.
    void RetryKeptWrites();
    /// Whether writes wait in memory for the file's lock to go.
    bool HasKeptWrites() const { return !kept_.empty() || keptDeleteAll_; }
    /// How long a write waits for another program's lock before it is kept for later, and how often
    /// kept writes are tried again.
    static constexpr int kBusyTimeoutMs = 5;
    static constexpr std::chrono::milliseconds kRetryInterval{250};

    /// Copies the entry under key, exactly as stored, to key + kUnreadableCopySuffix, so that a later
    /// write cannot wipe out what the player had, and logs one line: problem, then where the copy is.
    /// The first copy is the one kept: an earlier one is never overwritten.
    void KeepUnreadableCopy(std::string_view key, std::string_view problem);

    const std::filesystem::path& filePath() const { return filePath_; }
    /// The file could only be opened for reading: every Set and Delete fails, without a word after the
    /// one warning at opening.
    bool readOnly() const { return readOnly_; }

private:
    enum class Kind : int64_t { Int = 1, Float = 2, String = 3 };
    /// What the select found under a key.
    struct Row {
        int64_t kind = 0;
        int type = 0;  // SQLite's storage class of the value
        int64_t integer = 0;
        double real = 0.0;
        std::string text;  // text, or the bytes of a blob
    };
    /// A write kept while the file was busy: the entry as it will be stored, or its removal.
    struct Kept {
        Row row;
        bool removed = false;
    };
    struct CloseDatabase {
        void operator()(sqlite3* db) const;
    };

    explicit KeyValueStore(std::filesystem::path filePath, sqlite3* db);
    [[nodiscard]] bool PrepareStatements();
    [[nodiscard]] bool Write(std::string_view key, Kind kind, auto value);
    /// Writes kept (a row or a removal) now, or keeps it while the file is busy.
    [[nodiscard]] bool Store(std::string_view key, Kept kept);
    /// Stores row under key (or removes it) in the open transaction or on its own: sqlite's result code.
    int Apply(std::string_view key, const Kept& kept);
    /// Says once, when the first write has to wait, that the file is busy; starts the retries.
    void NoteBusy();
    /// Keeps a write the busy file could not take.
    void Keep(std::string_view key, Kept kept);
    /// Tries every kept write in one transaction; false while the file is still busy.
    bool WriteKept();
    /// The entry under key; none when missing, or when the read failed (logged).
    std::optional<Row> Select(std::string_view key) const;
    void ReportUnreadable(std::string_view key, const Row& found, std::string_view expected,
                          std::string_view defaultText);
    void LogFailure(std::string_view action, std::string_view key) const;

    static inline KeyValueStore* current_ = nullptr;
    std::filesystem::path filePath_;
    // Declared before the statements so that they are finalized before the database closes.
    std::unique_ptr<sqlite3, CloseDatabase> db_;
    bool readOnly_ = false;
    Statement upsert_;
    Statement select_;
    Statement exists_;
    Statement delete_;
    Statement deleteAll_;
    Statement checkpoint_;
    Statement copy_;
    Statement begin_;
    Statement commit_;
    Statement rollback_;
    std::map<std::string, Kept, std::less<>> kept_;
    bool keptDeleteAll_ = false;  // DeleteAll came first, before every kept entry
    std::chrono::steady_clock::time_point nextRetry_{};
};

}  // namespace engine
