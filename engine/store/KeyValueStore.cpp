#include "engine/store/KeyValueStore.h"

#include <cmath>
#include <limits>
#include <system_error>
#include <utility>

#include <sqlite3.h>

#include "engine/core/Log.h"
#include "engine/store/EntriesSql.h"
#include "engine/store/StoreFile.h"

namespace engine {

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
    const std::filesystem::path filePath = dataFolder / kFileName;
    sqlite3* db = OpenStoreFile(filePath);
    if (db == nullptr) return nullptr;  // already logged

    std::unique_ptr<KeyValueStore> store(new KeyValueStore(filePath, db));
    if (!store->PrepareStatements()) {
        Log::Error("Store: cannot prepare statements on " + filePath.string() + ": " + sqlite3_errmsg(db));
        return nullptr;
    }
    return store;
}

KeyValueStore::KeyValueStore(std::filesystem::path filePath, sqlite3* db)
    : filePath_(std::move(filePath)), db_(db) {}

KeyValueStore::~KeyValueStore() {
    if (current_ == this) current_ = nullptr;  // never leave the game a dangling store
}

bool KeyValueStore::PrepareStatements() {
    sqlite3* db = db_.get();
    return upsert_.Prepare(db, entries_sql::kUpsert) && select_.Prepare(db, entries_sql::kSelect) &&
           exists_.Prepare(db, entries_sql::kExists) && delete_.Prepare(db, entries_sql::kDelete) &&
           deleteAll_.Prepare(db, entries_sql::kDeleteAll) &&
           checkpoint_.Prepare(db, "PRAGMA wal_checkpoint(TRUNCATE)");
}

void KeyValueStore::LogFailure(std::string_view action, std::string_view key) const {
    Log::Error("Store: cannot " + std::string(action) + " '" + std::string(key) +
               "': " + sqlite3_errmsg(db_.get()));
}

bool KeyValueStore::Write(std::string_view key, Kind kind, auto value) {
    Statement::Run run = upsert_.Start();
    if (!run.Bind(1, key) || !run.Bind(2, static_cast<int64_t>(kind)) || !run.Bind(3, value) ||
        run.Step() != SQLITE_DONE) {
        LogFailure("write", key);
        return false;
    }
    return true;
}

bool KeyValueStore::SetInt(std::string_view key, int64_t value) {
    return Write(key, Kind::Int, value);
}

bool KeyValueStore::SetFloat(std::string_view key, float value) {
    return Write(key, Kind::Float, static_cast<double>(value));
}

bool KeyValueStore::SetString(std::string_view key, std::string_view value) {
    return Write(key, Kind::String, value);
}

int64_t KeyValueStore::GetInt(std::string_view key, int64_t defaultValue) const {
    Statement::Run run = select_.Start();
    if (!run.Bind(1, key)) return defaultValue;
    const int code = run.Step();
    if (code == SQLITE_ROW && run.ColumnInt(0) == static_cast<int64_t>(Kind::Int) &&
        run.ColumnType(1) == SQLITE_INTEGER)
        return run.ColumnInt(1);
    if (code != SQLITE_ROW && code != SQLITE_DONE) LogFailure("read", key);
    return defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    Statement::Run run = select_.Start();
    if (!run.Bind(1, key)) return defaultValue;
    const int code = run.Step();
    if (code == SQLITE_ROW && run.ColumnInt(0) == static_cast<int64_t>(Kind::Float)) {
        switch (run.ColumnType(1)) {
            case SQLITE_FLOAT:
            case SQLITE_INTEGER:
                return static_cast<float>(run.ColumnDouble(1));
            // SQLite stores a NaN as NULL.
            case SQLITE_NULL:
                return std::numeric_limits<float>::quiet_NaN();
            default:
                return defaultValue;
        }
    }
    if (code != SQLITE_ROW && code != SQLITE_DONE) LogFailure("read", key);
    return defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    Statement::Run run = select_.Start();
    if (!run.Bind(1, key)) return std::string(defaultValue);
    const int code = run.Step();
    if (code == SQLITE_ROW && run.ColumnInt(0) == static_cast<int64_t>(Kind::String) &&
        run.ColumnType(1) == SQLITE_TEXT)
        return std::string(run.ColumnText(1));
    if (code != SQLITE_ROW && code != SQLITE_DONE) LogFailure("read", key);
    return std::string(defaultValue);
}

bool KeyValueStore::HasKey(std::string_view key) const {
    Statement::Run run = exists_.Start();
    if (!run.Bind(1, key)) return false;
    const int code = run.Step();
    if (code != SQLITE_ROW && code != SQLITE_DONE) LogFailure("look up", key);
    return code == SQLITE_ROW;
}

bool KeyValueStore::DeleteKey(std::string_view key) {
    Statement::Run run = delete_.Start();
    if (!run.Bind(1, key) || run.Step() != SQLITE_DONE) {
        LogFailure("delete", key);
        return false;
    }
    return true;
}

bool KeyValueStore::DeleteAll() {
    Statement::Run run = deleteAll_.Start();
    if (run.Step() != SQLITE_DONE) {
        Log::Error(std::string("Store: cannot delete all entries: ") + sqlite3_errmsg(db_.get()));
        return false;
    }
    return true;
}

bool KeyValueStore::Flush() {
    Statement::Run run = checkpoint_.Start();
    // One row: (busy, pages in the log, pages moved). Busy means a reader held it back.
    if (run.Step() != SQLITE_ROW || run.ColumnInt(0) != 0) {
        Log::Error("Store: cannot checkpoint " + filePath_.string() + ": " + sqlite3_errmsg(db_.get()));
        return false;
    }
    return true;
}

}  // namespace engine
