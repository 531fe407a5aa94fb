#include "engine/store/StoreFile.h"

#include <chrono>
#include <string>
#include <system_error>

#include <sqlite3.h>

#include "engine/core/Log.h"
#include "engine/store/EntriesSql.h"

namespace engine {
namespace {
constexpr const char* kFindTable = "SELECT type FROM sqlite_schema WHERE name = 'entries'";

/// Read-write normally; read-only, taking the file as it stands, when nothing there can be written.
enum class Access { ReadWrite, ReadOnly };

struct Attempt {
    sqlite3* db = nullptr;
    bool unusable = false;  // of no use to the store: set it aside
    bool readOnly = false;  // failed only because nothing could be written
    std::string problem;    // empty on success
};

std::string PathText(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

// The quick check reports over several lines; the log wants one.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

bool IsDamageCode(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Runs sql and hands back the first column of its first row (empty if none).
int QueryText(sqlite3* db, const char* sql, std::string& firstValue) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (code == SQLITE_OK) {
        code = sqlite3_step(statement);
        if (code == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            firstValue = text != nullptr ? text : "";
            code = SQLITE_OK;
        } else if (code == SQLITE_DONE) {
            code = SQLITE_OK;
        }
    }
    sqlite3_finalize(statement);
    return code;
}

Attempt Fail(Attempt attempt, int code) {
    attempt.unusable = IsDamageCode(code);
    attempt.readOnly = (code & 0xff) == SQLITE_READONLY;
    attempt.problem = sqlite3_errmsg(attempt.db);
    return attempt;
}

Attempt Unusable(Attempt attempt, std::string problem) {
    attempt.unusable = true;
    attempt.problem = std::move(problem);
    return attempt;
}

// A URI filename: '?', '#' and '%' would otherwise start its query, its fragment or an escape.
std::string ImmutableUri(const std::filesystem::path& path) {
    std::string uri = "file:";
    for (char c : PathText(path)) {
        if (c == '?')
            uri += "%3f";
        else if (c == '#')
            uri += "%23";
        else if (c == '%')
            uri += "%25";
        else
            uri += c;
    }
    // Nothing can change a file that no one can write to; without this, a write-ahead-log file could
    // not be read from a read-only folder at all.
    return uri + "?immutable=1";
}

// True when every statement of the store compiles against the file's table; otherwise the reason.
bool TakesTheStoresStatements(sqlite3* db, std::string& problem) {
    for (std::string_view sql : entries_sql::kOnTable) {
        sqlite3_stmt* probe = nullptr;
        const int code = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &probe, nullptr);
        sqlite3_finalize(probe);
        if (code != SQLITE_OK) {
            problem = sqlite3_errmsg(db);
            return false;
        }
    }
    return true;
}

Attempt TryOpen(const std::filesystem::path& path, Access access) {
    Attempt attempt;
    std::error_code error;
    if (std::filesystem::exists(path, error) && !std::filesystem::is_regular_file(path, error))
        return Unusable(attempt, std::filesystem::is_directory(path, error) ? "a folder stands in its place"
                                                                            : "it is not a regular file");
    const int openCode = access == Access::ReadWrite
                             ? sqlite3_open_v2(PathText(path).c_str(), &attempt.db,
                                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
                             : sqlite3_open_v2(ImmutableUri(path).c_str(), &attempt.db,
                                               SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (openCode != SQLITE_OK) {
        attempt.problem = attempt.db != nullptr ? sqlite3_errmsg(attempt.db) : sqlite3_errstr(openCode);
        return attempt;
    }
    sqlite3_extended_result_codes(attempt.db, 1);
    // Another instance of the game may hold the file for a moment.
    sqlite3_busy_timeout(attempt.db, 2000);

    // Checks first, before anything writes to the file: a damaged one is set aside as it was found.
    // The file is only read here for the first time, so this is also where "not a database" shows.
    std::string value;
    if (int code = QueryText(attempt.db, "PRAGMA quick_check", value); code != SQLITE_OK)
        return Fail(attempt, code);
    if (value != "ok") {
        attempt.unusable = true;
        attempt.problem = "quick check: " + OneLine(value);
        return attempt;
    }
    value.clear();
    if (int code = QueryText(attempt.db, kFindTable, value); code != SQLITE_OK) return Fail(attempt, code);
    // Some other program's table or view of the same name, or ours without its key: of no use to us.
    if (!value.empty() && value != "table")
        return Unusable(attempt, "'entries' is a " + value + ", not a table");
    if (std::string problem; !value.empty() && !TakesTheStoresStatements(attempt.db, problem))
        return Unusable(attempt, "unexpected table layout: " + problem);

    // A file that cannot be written is read as it stands (the store says so once it is open).
    if (access == Access::ReadOnly || sqlite3_db_readonly(attempt.db, "main") == 1) {
        if (value.empty()) {
            attempt.readOnly = true;
            attempt.problem = "it holds no entries and cannot be written to";
        }
        return attempt;
    }
    if (int code = QueryText(attempt.db, "PRAGMA journal_mode=WAL", value); code != SQLITE_OK)
        return Fail(attempt, code);
    // A build without the log (the browser's) uses the rollback journal, as meant.
    if (value != "wal" && !sqlite3_compileoption_used("OMIT_WAL"))
        Log::Warning("Store: " + PathText(path) + " cannot use a write-ahead log; journal mode is " + value);
    if (int code = QueryText(attempt.db, "PRAGMA synchronous=NORMAL", value); code != SQLITE_OK)
        return Fail(attempt, code);
    if (int code =
            sqlite3_exec(attempt.db, std::string(entries_sql::kCreate).c_str(), nullptr, nullptr, nullptr);
        code != SQLITE_OK)
        return Fail(attempt, code);
    return attempt;
}

void Close(sqlite3* db, bool keepFileAsIs) {
    if (db == nullptr) return;
    // Closing a WAL database checkpoints it; a damaged one is kept exactly as it was found.
    if (keepFileAsIs) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db);
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, const std::string& suffix) {
    std::filesystem::path result = path;
    result += suffix;
    return result;
}

// Moves path and its companion files to "<path>.damaged-<unix time>[-n]"; returns the new name, or
// an empty path if the main file could not be moved.
std::filesystem::path SetAside(const std::filesystem::path& path, std::string& problem) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const std::string stamp =
        ".damaged-" + std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count());
    std::error_code error;
    std::filesystem::path aside = WithSuffix(path, stamp);
    for (int n = 2; std::filesystem::exists(aside, error) && n < 1000; ++n)
        aside = WithSuffix(path, stamp + "-" + std::to_string(n));

    std::filesystem::rename(path, aside, error);
    if (error) {
        problem = error.message();
        return {};
    }
    // The companions keep sqlite's naming so the set-aside copy still opens as one database.
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        const std::filesystem::path from = WithSuffix(path, companion);
        if (std::filesystem::exists(from, error))
            std::filesystem::rename(from, WithSuffix(aside, companion), error);
    }
    return aside;
}
}  // namespace

sqlite3* OpenStoreFile(const std::filesystem::path& path) {
    Attempt first = TryOpen(path, Access::ReadWrite);
    if (first.problem.empty()) return first.db;
    Close(first.db, true);
    if (first.readOnly) {
        // Still worth reading: the player keeps their progress even though nothing new is saved.
        Attempt reading = TryOpen(path, Access::ReadOnly);
        if (reading.problem.empty()) return reading.db;
        Close(reading.db, true);
        first = reading;
    }
    if (!first.unusable) {
        Log::Error("Store: cannot open " + PathText(path) + ": " + first.problem);
        return nullptr;
    }

    std::string moveProblem;
    const std::filesystem::path aside = SetAside(path, moveProblem);
    if (aside.empty()) {
        Log::Error("Store: " + PathText(path) + " cannot be used (" + first.problem +
                   ") and could not be moved aside: " + moveProblem);
        return nullptr;
    }
    Log::Warning("Store: " + PathText(path) + " cannot be used (" + first.problem + "); moved it to " +
                 PathText(aside) + " and starting with an empty store");

    Attempt fresh = TryOpen(path, Access::ReadWrite);
    if (fresh.problem.empty()) return fresh.db;
    Close(fresh.db, true);
    Log::Error("Store: cannot create " + PathText(path) + ": " + fresh.problem);
    return nullptr;
}

}  // namespace engine
