/*
 * Keeps typed values by key in one SQLite table and goes on working while another program locks
 * the file. Setters and deletions pass through Store, which writes at once or, when the file is
 * busy, puts the change in kept_; WriteKept later saves all kept changes in one transaction. Reads
 * look at kept_ and keptDeleteAll_ before the table, so the caller sees its own changes either
 * way. An entry of the wrong type or range reads as the default, and a copy of it is put under a
 * second key. Open must succeed before anything else can be called, and the destructor tries the
 * kept changes one last time.
 */
#include "engine/store/KeyValueStore.h"

#include <cmath>
#include <limits>
#include <system_error>
#include <type_traits>
#include <utility>

#include <sqlite3.h>

#include "engine/core/Log.h"
#include "engine/platform/FloatText.h"
#include "engine/store/BrowserFolder.h"
#include "engine/store/EntriesSql.h"
#include "engine/store/StoreFile.h"

namespace engine {
namespace {

// Shortens long values for log lines: a text of 65 bytes shows its first 64, then three dots
// inside the quotes.
std::string Quoted(std::string_view text) {
    constexpr size_t kLongest = 64;
    if (text.size() <= kLongest) return "'" + std::string(text) + "'";
    return "'" + std::string(text.substr(0, kLongest)) + "...'";
}

// Another connection holds the lock: nothing is wrong with the write, it only has to wait.
bool IsBusy(int code) {
    // Extended codes carry the primary code in their low byte: SQLITE_BUSY_SNAPSHOT is 517, and
    // 517 & 0xff is 5, which is SQLITE_BUSY.
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

}  // namespace

// sqlite3_close refuses while prepared statements remain, so the statements must be finalized
// before this runs.
void KeyValueStore::CloseDatabase::operator()(sqlite3* db) const {
    sqlite3_close(db);
}

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const std::filesystem::path& dataFolder) {
    std::error_code error;
    std::filesystem::create_directories(dataFolder, error);
    if (error) {
        Log::Error("Store: cannot create the data folder " + dataFolder.string() + ": " + error.message());
        return nullptr;
    }
    // Must come before the database is opened: in the browser this brings the saved files back
    // into memory and registers the default VFS, which connections opened earlier would not use.
    MirrorFolderInBrowserStorage(dataFolder);
    const std::filesystem::path filePath = dataFolder / kFileName;
    sqlite3* db = OpenStoreFile(filePath);
    if (db == nullptr) return nullptr;  // already logged

    // From here the store owns db, so an early return closes it too.
    std::unique_ptr<KeyValueStore> store(new KeyValueStore(filePath, db));
    if (!store->PrepareStatements()) {
        Log::Error("Store: cannot prepare statements on " + filePath.string() + ": " + sqlite3_errmsg(db));
        return nullptr;
    }
    // The answer is 1 for read-only, 0 for writable and -1 for an unknown database name, hence the
    // comparison with 1.
    store->readOnly_ = sqlite3_db_readonly(db, "main") == 1;
    // Opening may wait for a lock (it happens once, before play); a write in play must not.
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    if (store->readOnly_)
        Log::Warning("Store: " + filePath.string() +
                     " cannot be written to; the game reads it, but progress will not be saved");
    return store;
}

KeyValueStore::KeyValueStore(std::filesystem::path filePath, sqlite3* db)
    : filePath_(std::move(filePath)), db_(db) {}

KeyValueStore::~KeyValueStore() {
    if (current_ == this) current_ = nullptr;  // never leave the game a dangling store
    if (!HasKeptWrites()) return;
    // The last chance for what was kept: closing may wait a little longer than a frame.
    constexpr int kClosingWaitMs = 1000;
    sqlite3_busy_timeout(db_.get(), kClosingWaitMs);
    const size_t count = kept_.size();
    // WriteKept returns false only when a lock stopped it, which is why the message can name the
    // cause.
    if (!WriteKept())
        Log::Error("Store: " + filePath_.string() + " is still held by another program; " +
                   std::to_string(count) + " kept write(s) are lost");
}

// The chain stops at the first statement that fails, so the error text Open logs belongs to that
// one. BEGIN IMMEDIATE takes the write lock at once, so a busy file normally shows before any kept
// change is applied.
bool KeyValueStore::PrepareStatements() {
    sqlite3* db = db_.get();
    return upsert_.Prepare(db, entries_sql::kUpsert) && select_.Prepare(db, entries_sql::kSelect) &&
           exists_.Prepare(db, entries_sql::kExists) && delete_.Prepare(db, entries_sql::kDelete) &&
           deleteAll_.Prepare(db, entries_sql::kDeleteAll) && copy_.Prepare(db, entries_sql::kCopy) &&
           checkpoint_.Prepare(db, "PRAGMA wal_checkpoint(TRUNCATE)") &&
           begin_.Prepare(db, "BEGIN IMMEDIATE") && commit_.Prepare(db, "COMMIT") &&
           rollback_.Prepare(db, "ROLLBACK");
}

void KeyValueStore::LogFailure(std::string_view action, std::string_view key) const {
    Log::Error("Store: cannot " + std::string(action) + " '" + std::string(key) +
               "': " + sqlite3_errmsg(db_.get()));
}

// Turns the value into the same Row that Select returns, so a change that has to wait reads back
// like one from the table. The text is copied into the row, which may outlive the caller's view.
bool KeyValueStore::Write(std::string_view key, Kind kind, auto value) {
    if (readOnly_) return false;
    Kept kept;
    kept.row.kind = static_cast<int64_t>(kind);
    if constexpr (std::is_same_v<decltype(value), int64_t>) {
        kept.row.type = SQLITE_INTEGER;
        kept.row.integer = value;
    } else if constexpr (std::is_same_v<decltype(value), double>) {
        // For SQLITE_NULL, Apply binds nothing to the third parameter, which leaves NULL in the
        // table; GetFloat turns that back into a NaN.
        kept.row.type = std::isnan(value) ? SQLITE_NULL : SQLITE_FLOAT;  // as SQLite stores a NaN
        kept.row.real = value;
    } else {
        kept.row.type = SQLITE_TEXT;
        kept.row.text = value;
    }
    return Store(key, std::move(kept));
}

// True means the change is written or waits in memory; an error other than a lock is logged and
// gives false when the change goes straight to the file.
bool KeyValueStore::Store(std::string_view key, Kept kept) {
    if (readOnly_) return false;
    // Behind what is kept, in order: an older kept value must never land over a newer one.
    if (HasKeptWrites()) {
        Keep(key, std::move(kept));
        RetryKeptWrites();
        return true;
    }
    const int code = Apply(key, kept);
    if (code == SQLITE_DONE) return true;
    if (IsBusy(code)) {
        Keep(key, std::move(kept));
        return true;
    }
    LogFailure(kept.removed ? "delete" : "write", key);
    return false;
}

// Returns SQLITE_DONE on success. A failed bind gives SQLITE_MISUSE, which IsBusy does not match,
// so callers treat it as an error and not as something to wait for.
int KeyValueStore::Apply(std::string_view key, const Kept& kept) {
    if (kept.removed) {
        Statement::Run run = delete_.Start();
        return run.Bind(1, key) ? run.Step() : SQLITE_MISUSE;
    }
    const Row& row = kept.row;
    Statement::Run run = upsert_.Start();
    bool bound = run.Bind(1, key) && run.Bind(2, row.kind);
    if (row.type == SQLITE_INTEGER) bound = bound && run.Bind(3, row.integer);
    if (row.type == SQLITE_FLOAT) bound = bound && run.Bind(3, row.real);
    if (row.type == SQLITE_TEXT) bound = bound && run.Bind(3, row.text);
    if (row.type == SQLITE_BLOB) bound = bound && run.BindBlob(3, row.text);
    return bound ? run.Step() : SQLITE_MISUSE;  // an unbound value is NULL
}

// Call this before adding to the kept changes: the check below is what limits the warning to one
// for each busy spell, and it would already be true afterwards.
void KeyValueStore::NoteBusy() {
    if (HasKeptWrites()) return;  // already said
    Log::Warning("Store: " + filePath_.string() +
                 " is held by another program; writes are kept and saved as soon as it lets go");
    nextRetry_ = std::chrono::steady_clock::now() + kRetryInterval;
}

void KeyValueStore::Keep(std::string_view key, Kept kept) {
    NoteBusy();
    // A later change to the same key replaces the earlier one: setting a key to 1, 2 and then 3
    // during a lock leaves one write, of 3. A removal replaces a write in the same way.
    kept_.insert_or_assign(std::string(key), std::move(kept));
}

// Saves everything or nothing. False means a lock is in the way and the kept changes are
// untouched; true means none are kept any more, whether they were saved or given up after another
// error.
bool KeyValueStore::WriteKept() {
    const auto step = [](const Statement& statement) { return statement.Start().Step(); };
    int code = step(begin_);
    if (IsBusy(code)) return false;
    // The deletion goes first because the entries in kept_ were set after it and must survive it.
    if (code == SQLITE_DONE && keptDeleteAll_) code = step(deleteAll_);
    for (auto it = kept_.begin(); code == SQLITE_DONE && it != kept_.end(); ++it)
        code = Apply(it->first, it->second);
    if (code == SQLITE_DONE) code = step(commit_);
    if (code != SQLITE_DONE) {
        // Taken before the rollback, whose own result would replace the message.
        const std::string problem = sqlite3_errmsg(db_.get());
        // SQLite ends the transaction by itself on some errors. Autocommit is then on again, and a
        // ROLLBACK would fail.
        if (!sqlite3_get_autocommit(db_.get())) (void)step(rollback_);
        if (IsBusy(code)) return false;
        Log::Error("Store: cannot save the " + std::to_string(kept_.size()) + " kept write(s) to " +
                   filePath_.string() + ": " + problem);
    } else {
        Log::Info("Store: " + filePath_.string() + " is free again; " + std::to_string(kept_.size()) +
                  " kept write(s) are saved");
    }
    kept_.clear();
    keptDeleteAll_ = false;
    return true;
}

// Cheap to call often: it leaves the file alone while nothing is kept or the interval since the
// last attempt has not passed.
void KeyValueStore::RetryKeptWrites() {
    if (!HasKeptWrites()) return;
    const auto now = std::chrono::steady_clock::now();
    if (now < nextRetry_) return;
    if (!WriteKept()) nextRetry_ = now + kRetryInterval;
}

bool KeyValueStore::SetInt(std::string_view key, int64_t value) {
    return Write(key, Kind::Int, value);
}

bool KeyValueStore::SetFloat(std::string_view key, float value) {
    // Every float fits a double exactly, so GetFloat gets the same number back.
    return Write(key, Kind::Float, static_cast<double>(value));
}

bool KeyValueStore::SetString(std::string_view key, std::string_view value) {
    return Write(key, Kind::String, value);
}

// Looks from newest to oldest: a kept change, then a kept deletion of everything, then the table.
// After DeleteAll and a write of key "a" during a lock, "a" is found in kept_ and other keys read
// as missing, although the file still holds them. A failed read is logged and also counts as
// missing.
std::optional<KeyValueStore::Row> KeyValueStore::Select(std::string_view key) const {
    if (const auto kept = kept_.find(key); kept != kept_.end())
        return kept->second.removed ? std::nullopt : std::optional<Row>(kept->second.row);
    if (keptDeleteAll_) return std::nullopt;
    Statement::Run run = select_.Start();
    if (!run.Bind(1, key)) return std::nullopt;
    const int code = run.Step();
    if (code != SQLITE_ROW) {
        if (code != SQLITE_DONE) LogFailure("read", key);
        return std::nullopt;
    }
    Row row;
    row.kind = run.ColumnInt(0);
    row.type = run.ColumnType(1);  // before any read of the value, which may convert it
    if (row.type == SQLITE_INTEGER) row.integer = run.ColumnInt(1);
    if (row.type == SQLITE_FLOAT) row.real = run.ColumnDouble(1);
    // A blob's bytes go into text as well; type tells the two apart.
    if (row.type == SQLITE_TEXT || row.type == SQLITE_BLOB) row.text = run.ColumnText(1);
    return row;
}

// Builds the log line from the storage class of the value found, and names the kind number only
// when it is not the usual one for that class. The line then goes to KeepUnreadableCopy, which
// adds what became of the entry.
void KeyValueStore::ReportUnreadable(std::string_view key, const Row& found, std::string_view expected,
                                     std::string_view defaultText) {
    std::string what;
    int64_t usualKind = 0;  // the kind this store gives values of that storage class
    switch (found.type) {
        case SQLITE_INTEGER:
            what = "the integer " + std::to_string(found.integer);
            usualKind = static_cast<int64_t>(Kind::Int);
            break;
        case SQLITE_FLOAT:
            what = "the real number " + ShortestText(found.real);
            usualKind = static_cast<int64_t>(Kind::Float);
            break;
        case SQLITE_TEXT:
            what = "the text " + Quoted(found.text);
            usualKind = static_cast<int64_t>(Kind::String);
            break;
        case SQLITE_BLOB:
            what = "a blob of " + std::to_string(found.text.size()) + " bytes";
            break;
        default:
            what = "NULL";
            usualKind = static_cast<int64_t>(Kind::Float);  // a NaN is stored as NULL
            break;
    }
    if (found.kind != usualKind) what += " marked as kind " + std::to_string(found.kind);
    KeepUnreadableCopy(key, "Store: the entry '" + std::string(key) + "' holds " + what + " where " +
                                std::string(expected) + " belongs, so it reads as " +
                                std::string(defaultText));
}

// Both bounds are inclusive, and a value outside them is not clamped. With a range of 1 to 10 and
// a default of 1, a stored 12 reads as 1 and is reported. A missing key gives the default without
// a report.
int64_t KeyValueStore::GetInt(std::string_view key, int64_t defaultValue, int64_t min, int64_t max) {
    const std::optional<Row> row = Select(key);
    if (!row) return defaultValue;
    if (row->kind == static_cast<int64_t>(Kind::Int) && row->type == SQLITE_INTEGER && row->integer >= min &&
        row->integer <= max)
        return row->integer;
    // With the full 64-bit range there are no limits worth naming in the message.
    const bool anyInteger =
        min == std::numeric_limits<int64_t>::min() && max == std::numeric_limits<int64_t>::max();
    ReportUnreadable(
        key, *row,
        anyInteger ? "an integer" : "an integer from " + std::to_string(min) + " to " + std::to_string(max),
        std::to_string(defaultValue));
    return defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) {
    const std::optional<Row> row = Select(key);
    if (!row) return defaultValue;
    if (row->kind == static_cast<int64_t>(Kind::Float)) {
        // SQLite stores a NaN as NULL.
        if (row->type == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
        // A whole number stored as an integer is accepted if it is marked as a float: 3 reads as
        // 3.0.
        if (row->type == SQLITE_INTEGER) return static_cast<float>(row->integer);
        // Beyond the largest float a conversion is undefined; infinities convert as they are.
        if (row->type == SQLITE_FLOAT &&
            (std::isinf(row->real) || std::abs(row->real) <= std::numeric_limits<float>::max()))
            return static_cast<float>(row->real);
    }
    ReportUnreadable(key, *row, "a float", ShortestText(defaultValue));
    return defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) {
    const std::optional<Row> row = Select(key);
    if (!row) return std::string(defaultValue);
    if (row->kind == static_cast<int64_t>(Kind::String) && row->type == SQLITE_TEXT) return row->text;
    // Quoted shortens the default only for the log; the caller gets it whole.
    ReportUnreadable(key, *row, "a text", Quoted(defaultValue));
    return std::string(defaultValue);
}

// Saves the entry's present value under the key plus a suffix, so that a later write to the key
// does not destroy it.
void KeyValueStore::KeepUnreadableCopy(std::string_view key, std::string_view problem) {
    const std::string copyKey = std::string(key) + std::string(kUnreadableCopySuffix);
    const std::string line(problem);
    if (readOnly_) {
        Log::Warning(line + "; it stays as it is in the read-only store");
        return;
    }
    // The first copy stays. HasKey also sees copies that still wait in memory, and the copy
    // statement is a plain INSERT that would fail on an existing key.
    if (HasKey(copyKey)) {
        Log::Warning(line + "; an earlier copy is already kept under '" + copyKey + "'");
        return;
    }
    const auto kept = kept_.find(key);
    int code = SQLITE_DONE;
    // SQL can copy the entry only if the table holds its current value, so this is skipped when a
    // kept change hides the row.
    if (kept == kept_.end() && !keptDeleteAll_) {
        Statement::Run run = copy_.Start();
        code = run.Bind(1, key) && run.Bind(2, copyKey) ? run.Step() : SQLITE_MISUSE;
        // The INSERT from a SELECT also ends with SQLITE_DONE when no row matched; a change count
        // of 1 shows that something was copied.
        if (code == SQLITE_DONE && sqlite3_changes(db_.get()) == 1) {
            Log::Warning(line + "; a copy is kept under '" + copyKey + "'");
            return;
        }
    }
    // The entry waits in memory, or the file is busy: the copy waits with it.
    const std::optional<Row> row = kept != kept_.end() || IsBusy(code) ? Select(key) : std::nullopt;
    if (row) {
        Keep(copyKey, Kept{*row});
        Log::Warning(line + "; a copy is kept under '" + copyKey + "'");
    } else {
        Log::Error(line + "; no copy of it could be kept: " + sqlite3_errmsg(db_.get()));
    }
}

// Follows the same order as Select but does not fetch the value. A failed lookup is logged and
// answers false.
bool KeyValueStore::HasKey(std::string_view key) const {
    if (const auto kept = kept_.find(key); kept != kept_.end()) return !kept->second.removed;
    if (keptDeleteAll_) return false;
    Statement::Run run = exists_.Start();
    if (!run.Bind(1, key)) return false;
    const int code = run.Step();
    if (code != SQLITE_ROW && code != SQLITE_DONE) LogFailure("look up", key);
    return code == SQLITE_ROW;
}

// Deleting a key that does not exist succeeds too, as a DELETE that matches no row still ends with
// SQLITE_DONE.
bool KeyValueStore::DeleteKey(std::string_view key) {
    Kept removal;
    removal.removed = true;
    return Store(key, std::move(removal));
}

bool KeyValueStore::DeleteAll() {
    if (readOnly_) return false;
    // Starting as busy sends the call straight to the waiting path when changes are already kept,
    // without touching the file.
    int code = SQLITE_BUSY;
    if (!HasKeptWrites()) {
        Statement::Run run = deleteAll_.Start();
        if ((code = run.Step()) == SQLITE_DONE) return true;
    }
    if (!IsBusy(code)) {
        Log::Error(std::string("Store: cannot delete all entries: ") + sqlite3_errmsg(db_.get()));
        return false;
    }
    // Has to precede the clear: with kept_ emptied first, the warning could be logged again for
    // the same lock.
    NoteBusy();
    // Changes kept before this point would be deleted anyway; those made later are added to kept_
    // and written after the deletion.
    kept_.clear();
    keptDeleteAll_ = true;
    return true;
}

// Tries the kept changes at once, whatever the retry interval says, then moves the write-ahead log
// into the database file and cuts the log to zero length. A read-only store has nothing to save,
// so it reports success.
bool KeyValueStore::Flush() {
    if (readOnly_) return true;
    // Still held: the warning at the first kept write said so, and closing tries once more.
    if (HasKeptWrites() && !WriteKept()) return false;
    Statement::Run run = checkpoint_.Start();
    // One row: (busy, pages in the log, pages moved). Busy means a reader held it back.
    if (run.Step() != SQLITE_ROW || run.ColumnInt(0) != 0) {
        Log::Error("Store: cannot checkpoint " + filePath_.string() + ": " + sqlite3_errmsg(db_.get()));
        return false;
    }
    return true;
}

}  // namespace engine
