#pragma once

#include <filesystem>

struct sqlite3;

namespace engine {

/// Opens the SQLite file at path for the key-value store: WAL journal, synchronous=NORMAL, the
/// entries table in place and the contents checked. A file the store cannot use (not a database,
/// malformed, failing the quick check, an 'entries' that is a view or a table that does not take the
/// store's statements, a folder in place of the file) is renamed aside together with its -wal/-shm
/// files and a fresh one is made, with one warning logged. A file that cannot be written to (read-only,
/// or in a read-only folder) is opened for reading as it stands. Returns null, with an error logged,
/// when no usable file can be had (folder not writable, file locked, disk full...): those never
/// count as damage, so a healthy file is never moved away.
sqlite3* OpenStoreFile(const std::filesystem::path& path);

}  // namespace engine
