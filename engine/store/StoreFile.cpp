#include "engine/store/StoreFile.h"

#include <chrono>
#include <string>
#include <system_error>

#include <sqlite3.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/store/EntriesSql.h"

namespace engine {
namespace {
/// How long opening waits for another program's lock each time, and how many times: eight seconds in all.
constexpr int kOpeningBusyTimeoutMs = 2000;
constexpr int kOpeningWaits = 4;
constexpr const char* kFindTable = "SELECT type FROM sqlite_schema WHERE name = 'entries'";

/// Read-write normally; read-only, taking the file as it stands, when nothing there can be written.
enum class Access { ReadWrite, ReadOnly };

struct Attempt {
    sqlite3* db = nullptr;
    bool unusable = false;  // of no use to the store: set it aside
    bool readOnly = false;  // failed only because nothing could be written
    bool busy = false;      // another program holds the file's lock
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

// Whether the folder may not take new files: no -shm can be made beside a write-ahead log there.
bool FolderReadOnly(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    return ::access(folder.c_str(), W_OK) != 0;
}

Attempt Fail(Attempt attempt, int code, const std::filesystem::path& path) {
    attempt.unusable = IsDamageCode(code);
    // A log without its -shm (a copy of a folder made while the game ran) cannot be opened where the -shm
    // cannot be made: that is a file that cannot be written, not a broken one.
    attempt.readOnly = (code & 0xff) == SQLITE_READONLY ||
                       ((code & 0xff) == SQLITE_CANTOPEN &&
                        (sqlite3_db_readonly(attempt.db, "main") == 1 || FolderReadOnly(path)));
    attempt.busy = (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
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

// Whether the table is declared as the store makes it (entries_sql::kCreate): STRICT, a text key and an
// integer kind; if not, problem says how it is. Statements compile against any types, but a key declared
// INTEGER fails every write ("datatype mismatch"), and a plain table's affinities change what is read back.
// Returns sqlite's code: a failure to look (a lock, say) is no verdict on the file.
int CheckDeclaredTypes(sqlite3* db, std::string& problem) {
    sqlite3_stmt* columns = nullptr;
    int code = sqlite3_prepare_v2(db, "SELECT name, upper(type), pk FROM pragma_table_info('entries')", -1,
                                  &columns, nullptr);
    static constexpr const char* kExpected[][3] = {
        {"key", "TEXT", "1"}, {"kind", "INTEGER", "0"}, {"value", "ANY", "0"}};
    std::string found;
    int count = 0;
    bool matches = true;
    while (code == SQLITE_OK && (code = sqlite3_step(columns)) == SQLITE_ROW) {
        std::string column[3];
        for (int i = 0; i < 3; ++i) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(columns, i));
            column[i] = text != nullptr ? text : "";
        }
        found += (found.empty() ? "" : ", ") + column[0] + (column[1].empty() ? "" : " " + column[1]) +
                 (column[2] != "0" ? " PRIMARY KEY" : "");
        matches = matches && count < 3 && column[0] == kExpected[count][0] &&
                  column[1] == kExpected[count][1] && column[2] == kExpected[count][2];
        ++count;
        code = SQLITE_OK;
    }
    sqlite3_finalize(columns);
    if (code != SQLITE_DONE) return code;
    std::string strict;
    if (code = QueryText(db, "SELECT strict FROM pragma_table_list('entries') WHERE schema = 'main'", strict);
        code != SQLITE_OK)
        return code;
    if (!matches || count != 3 || strict != "1")
        problem = "'entries' is declared (" + found + ")" + (strict == "1" ? " STRICT" : "") +
                  ", not (key TEXT PRIMARY KEY, kind INTEGER, value ANY) STRICT";
    return SQLITE_OK;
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
    sqlite3_busy_timeout(attempt.db, kOpeningBusyTimeoutMs);

    // Checks first, before anything writes to the file: a damaged one is set aside as it was found.
    // The file is only read here for the first time, so this is also where "not a database" shows.
    std::string value;
    if (int code = QueryText(attempt.db, "PRAGMA quick_check", value); code != SQLITE_OK)
        return Fail(attempt, code, path);
    if (value != "ok") {
        attempt.unusable = true;
        attempt.problem = "quick check: " + OneLine(value);
        return attempt;
    }
    value.clear();
    if (int code = QueryText(attempt.db, kFindTable, value); code != SQLITE_OK)
        return Fail(attempt, code, path);
    // Some other program's table or view of the same name, or ours without its key: of no use to us.
    if (!value.empty() && value != "table")
        return Unusable(attempt, "'entries' is a " + value + ", not a table");
    if (std::string problem; !value.empty() && !TakesTheStoresStatements(attempt.db, problem))
        return Unusable(attempt, "unexpected table layout: " + problem);
    if (!value.empty()) {
        std::string problem;
        if (int code = CheckDeclaredTypes(attempt.db, problem); code != SQLITE_OK)
            return Fail(attempt, code, path);
        if (!problem.empty()) return Unusable(attempt, "unexpected table layout: " + problem);
    }

    // A file that cannot be written is read as it stands (the store says so once it is open).
    if (access == Access::ReadOnly || sqlite3_db_readonly(attempt.db, "main") == 1) {
        if (value.empty()) {
            attempt.readOnly = true;
            attempt.problem = "it holds no entries and cannot be written to";
        }
        return attempt;
    }
    if (int code = QueryText(attempt.db, "PRAGMA journal_mode=WAL", value); code != SQLITE_OK)
        return Fail(attempt, code, path);
    // A build without the log (the browser's) uses the rollback journal, as meant.
    if (value != "wal" && !sqlite3_compileoption_used("OMIT_WAL"))
        Log::Warning("Store: " + PathText(path) + " cannot use a write-ahead log; journal mode is " + value);
    if (int code = QueryText(attempt.db, "PRAGMA synchronous=NORMAL", value); code != SQLITE_OK)
        return Fail(attempt, code, path);
    if (int code =
            sqlite3_exec(attempt.db, std::string(entries_sql::kCreate).c_str(), nullptr, nullptr, nullptr);
        code != SQLITE_OK)
        return Fail(attempt, code, path);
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
    // Another program holding the lock (a second copy of the game, a backup) lets go in a moment as a
    // rule: the start waits for it a few times over, rather than playing the whole run without a save.
    for (int wait = 1; first.busy && wait < kOpeningWaits; ++wait) {
        Close(first.db, true);
        if (wait == 1)
            Log::Warning("Store: " + PathText(path) +
                         " is locked by another program; waiting for it to let go");
        first = TryOpen(path, Access::ReadWrite);
    }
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
