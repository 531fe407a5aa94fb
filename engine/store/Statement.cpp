/*
 * Wraps one prepared SQLite statement so that it is compiled once and run repeatedly. A run binds
 * parameters, steps, then reads columns of the current row. Runs share the statement's handle, so
 * two runs of one statement must not overlap.
 */
#include "engine/store/Statement.h"

#include <limits>

#include <sqlite3.h>

namespace engine {

Statement::~Statement() {
    sqlite3_finalize(statement_);
}

bool Statement::Prepare(sqlite3* db, std::string_view sql) {
    sqlite3_finalize(statement_);
    statement_ = nullptr;
    return sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                              &statement_, nullptr) == SQLITE_OK;
}

Statement::Run::~Run() {
    // Reset ends the run but keeps the bindings, which would go on pointing at the caller's text
    // without the clear.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

bool Statement::Run::Bind(int index, std::string_view text) {
    // A size of 2^31 would become a negative int, which sqlite takes as "read up to the
    // terminator".
    if (text.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return false;
    // A null pointer would bind SQL NULL, not the empty string.
    const char* data = text.data() != nullptr ? text.data() : "";
    // SQLITE_STATIC: no copy; the bindings are cleared before the text can go away.
    return sqlite3_bind_text(statement_, index, data, static_cast<int>(text.size()), SQLITE_STATIC) ==
           SQLITE_OK;
}

bool Statement::Run::BindBlob(int index, std::string_view bytes) {
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return false;
    return sqlite3_bind_blob(statement_, index, bytes.data() != nullptr ? bytes.data() : "",
                             static_cast<int>(bytes.size()), SQLITE_STATIC) == SQLITE_OK;
}

bool Statement::Run::Bind(int index, int64_t value) {
    return sqlite3_bind_int64(statement_, index, value) == SQLITE_OK;
}

bool Statement::Run::Bind(int index, double value) {
    return sqlite3_bind_double(statement_, index, value) == SQLITE_OK;
}

int Statement::Run::Step() {
    return sqlite3_step(statement_);
}

// Ask before ColumnText: once a read has converted the value, its type is undefined.
int Statement::Run::ColumnType(int column) const {
    return sqlite3_column_type(statement_, column);
}

int64_t Statement::Run::ColumnInt(int column) const {
    return sqlite3_column_int64(statement_, column);
}

double Statement::Run::ColumnDouble(int column) const {
    return sqlite3_column_double(statement_, column);
}

std::string_view Statement::Run::ColumnText(int column) const {
    // Text before bytes: the conversion settles the length, so integer 42 gives "42" and 2. The
    // view dies with the next Step or the run.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    if (text == nullptr) return {};
    return {text, static_cast<size_t>(sqlite3_column_bytes(statement_, column))};
}

}  // namespace engine
