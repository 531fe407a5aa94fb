#pragma once

#include <array>
#include <string_view>

// The store's one table and every statement it runs on it, in one place: opening a file checks that
// its table takes each of them, so a store that opens can always read and write.
namespace engine::entries_sql {

// STRICT keeps each value exactly as bound: an ANY column of a plain table has numeric affinity
// and would turn the string "007" into the integer 7.
inline constexpr std::string_view kCreate =
    "CREATE TABLE IF NOT EXISTS entries ("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value ANY) STRICT, WITHOUT ROWID";

inline constexpr std::string_view kUpsert =
    "INSERT INTO entries (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
inline constexpr std::string_view kSelect = "SELECT kind, value FROM entries WHERE key = ?1";
inline constexpr std::string_view kExists = "SELECT 1 FROM entries WHERE key = ?1";
inline constexpr std::string_view kDelete = "DELETE FROM entries WHERE key = ?1";
inline constexpr std::string_view kDeleteAll = "DELETE FROM entries";
/// The entry under ?1, as it is, under the new key ?2.
inline constexpr std::string_view kCopy =
    "INSERT INTO entries (key, kind, value) SELECT ?2, kind, value FROM entries WHERE key = ?1";

inline constexpr std::array kOnTable = {kUpsert, kSelect, kExists, kDelete, kDeleteAll, kCopy};

}  // namespace engine::entries_sql
