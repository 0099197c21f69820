/*
 * Keeps a map of values in an SQLite file, one checksummed row per key, and holds a lock on its
 * folder so that two running games cannot share it. load() checks and reads everything, and
 * renames a damaged file so that a new one can take its place. write() applies a set of changes in
 * one transaction and connects again if an earlier failure dropped the connection. Inside,
 * SQLite's failures travel as DatabaseError; load() and write() turn them into an Exception, a
 * renamed file or a returned reason.
 */
#include "platform/storage/SaveFile.h"

#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/base/Exception.h"
#include "platform/storage/Files.h"
#include "platform/storage/Paths.h"
#include "platform/storage/ValueCoding.h"

namespace tib {
namespace {

/// How long to wait for somebody who is only looking at the file, such as a backup.
constexpr int busyMilliseconds = 1000;

struct DatabaseError {
  int code;

  std::string reason() const { return sqlite3_errstr(code); }
  /// A plain error in our fixed statements means that the tables are not ours.
  bool isDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }
};

// Not for sqlite3_step, whose normal results are SQLITE_ROW and SQLITE_DONE.
void check(int code) {
  if (code != SQLITE_OK) throw DatabaseError{code};
}

void execute(sqlite3* database, const char* sql) {
  check(sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

[[noreturn]] void failToOpen(const std::string& path, std::string_view reason) {
  throw Exception("SaveStore", fmt::format("The save in {} cannot be opened: {}.", path, reason));
}

class Statement {
public:
  Statement(sqlite3* database, const char* sql) {
    check(sqlite3_prepare_v2(database, sql, -1, &_handle, nullptr));
  }
  ~Statement() { sqlite3_finalize(_handle); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool nextRow() {
    const int code = sqlite3_step(_handle);
    if (code != SQLITE_ROW && code != SQLITE_DONE) throw DatabaseError{code};
    return code == SQLITE_ROW;
  }

  // Binds the parameters from left to right to places 1, 2 and so on. The reset at the end lets
  // the same statement run again with new ones.
  void run(const auto&... parameters) {
    int place = 0;
    (check(bind(++place, parameters)), ...);
    nextRow();
    sqlite3_reset(_handle);
  }

  int64_t integer(int column) const { return sqlite3_column_int64(_handle, column); }

  // The span belongs to SQLite and is valid until the statement moves to its next row, is reset or
  // is destroyed.
  std::span<const uint8_t> bytes(int column) const {
    const auto* start = static_cast<const uint8_t*>(sqlite3_column_blob(_handle, column));
    return {start, static_cast<size_t>(sqlite3_column_bytes(_handle, column))};
  }

  std::string text(int column) const {
    const auto characters = bytes(column);
    return {characters.begin(), characters.end()};
  }

private:
  int bind(int place, int64_t number) { return sqlite3_bind_int64(_handle, place, number); }
  int bind(int place, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the argument need not outlive the call.
    return sqlite3_bind_text64(_handle, place, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }
  int bind(int place, const Bytes& bytes) {
    return sqlite3_bind_blob64(_handle, place, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
  }

  sqlite3_stmt* _handle = nullptr;
};

int64_t checksum(const std::string& key, std::span<const uint8_t> encoded) {
  // The sum runs on from the key into the value, so a value that ends up under another key is
  // noticed as well.
  const uLong ofKey = crc32_z(0, reinterpret_cast<const Bytef*>(key.data()), key.size());
  return static_cast<int64_t>(crc32_z(ofKey, encoded.data(), encoded.size()));
}

// Hands the folder back so that the constructor can make and open it in one expression. A folder
// that already exists is no error.
const std::string& madeFolder(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) failToOpen(folder, error.message());
  return folder;
}

}  // namespace

// sqlite3_close refuses while a statement is still open. The Statement objects therefore live
// inside the functions' try blocks and are gone before a handler closes the connection.
void SaveFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

// The lock is on the folder: it then outlasts the renaming of a damaged file, and needs no room on the disk.
SaveFile::SaveFile(const std::string& folder)
    : _lockedFolder(madeFolder(folder), O_RDONLY | O_DIRECTORY),
      _path(joinPaths(std::filesystem::absolute(folder).string(), "save.db")) {
  if (!_lockedFolder.isOpen()) failToOpen(folder, std::strerror(errno));
  // Any other failure means a file system without locks, which is no reason to refuse the only copy.
  if (flock(_lockedFolder.number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    failToOpen(folder, "another copy of the game is using it. Close that copy first");
  }
}

SaveFile::Contents SaveFile::load() {
  try {
    connect();
    return {readAll(), {}};
  } catch (const DatabaseError& error) {
    // Trouble that says nothing about the contents, such as a busy file, must not cost the player
    // an intact save, so it is reported and the file stays in place.
    if (!error.isDamage()) failToOpen(_path, error.reason());
    return {{}, setAside()};
  }
}

std::optional<std::string> SaveFile::write(const ValueMap& changes) {
  try {
    if (!_database) connect();
    // IMMEDIATE takes the write lock at the start, so waiting for others happens before a change
    // is made. The table has to exist before the two statements below can be prepared.
    execute(_database.get(),
            "BEGIN IMMEDIATE;"
            "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value BLOB, checksum INTEGER)");
    Statement store(_database.get(), "INSERT OR REPLACE INTO entries VALUES (?, ?, ?)");
    Statement remove(_database.get(), "DELETE FROM entries WHERE key = ?");
    for (const auto& [key, value] : changes) {
      // A null value stands for a key to delete.
      if (value.isNull()) {
        remove.run(key);
      } else {
        const Bytes encoded = encodeValue(value);
        store.run(key, encoded, checksum(key, encoded));
      }
    }
    execute(_database.get(), "COMMIT");
    return std::nullopt;
  } catch (const DatabaseError& error) {
    // Closing rolls back, and the next try starts from whatever state the disk is in by then.
    _database.reset();
    return error.reason();
  }
}

void SaveFile::connect() {
  sqlite3* database = nullptr;
  const int code = sqlite3_open(_path.c_str(), &database);
  // sqlite3_open usually yields a handle even when it fails, and that one must be closed too. It
  // is therefore stored before the code is checked.
  _database.reset(database);
  check(code);
  sqlite3_busy_timeout(database, busyMilliseconds);
  // EXTRA also syncs the folder after the journal is deleted, so a finished commit is not undone
  // by a power cut.
  execute(database, "PRAGMA synchronous = EXTRA");
}

ValueMap SaveFile::readAll() {
  // The check stops at the first problem; a sound file answers with the single row "ok".
  Statement integrity(_database.get(), "PRAGMA integrity_check(1)");
  if (!integrity.nextRow() || integrity.text(0) != "ok") throw DatabaseError{SQLITE_CORRUPT};

  ValueMap values;
  // Opening creates an empty file when there is none. Reading `entries` from it would fail with
  // SQLITE_ERROR, which counts as damage, so a new save is recognised here first.
  const bool wasEverWritten = Statement(_database.get(), "SELECT 1 FROM sqlite_master").nextRow();
  if (!wasEverWritten) return values;
  Statement rows(_database.get(), "SELECT key, value, checksum FROM entries");
  while (rows.nextRow()) {
    std::string key = rows.text(0);
    std::optional<Value> value = decodeValue(rows.bytes(1));
    // One bad row condemns the whole save. SQLITE_CORRUPT leads load() to set the file aside.
    if (!value || rows.integer(2) != checksum(key, rows.bytes(1))) throw DatabaseError{SQLITE_CORRUPT};
    values.emplace(std::move(key), std::move(*value));
  }
  return values;
}

std::string SaveFile::setAside() {
  // The connection must be closed before its file is renamed.
  _database.reset();
  std::string kept;
  // Finds the first free number: if "save.db.damaged-1" exists, the name becomes
  // "save.db.damaged-2", and earlier copies are not overwritten.
  for (int number = 1; kept.empty() || fileExists(kept); ++number) {
    kept = fmt::format("{}.damaged-{}", _path, number);
  }
  if (std::rename(_path.c_str(), kept.c_str()) != 0) failToOpen(_path, "it is damaged and cannot be renamed");
  // A journal left under the old name would be taken for that of the new save. Often there is
  // none, so the result is not checked.
  std::rename((_path + "-journal").c_str(), (kept + "-journal").c_str());
  return kept;
}

}  // namespace tib
