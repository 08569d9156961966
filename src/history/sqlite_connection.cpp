#include <cstdio>

#include "history/sqlite_handles.h"

namespace tessaly {

namespace {

// Most calls can fail for a reason the opening must tell apart, so every result carries the
// extended code and the system's error number.
SqliteError ErrorOf(sqlite3* db, int code) {
  const char* text = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  return SqliteError(code, db != nullptr ? sqlite3_system_errno(db) : 0,
                     text != nullptr ? text : "");
}

// "file:" and the path with every byte a URI could read otherwise escaped, so that a folder
// named with "?", "#", "%" or Cyrillic letters reaches SQLite as it is.
std::string FileUri(const std::string& fileName) {
  std::string uri = "file:";
  for (const char byte : fileName) {
    const auto code = static_cast<unsigned char>(byte);
    const bool plain = (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') ||
                       (code >= '0' && code <= '9') || code == '/' || code == '.' || code == '-' ||
                       code == '_';
    if (plain) {
      uri += byte;
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", code);
      uri += escaped;
    }
  }
  return uri + "?immutable=1";
}

}  // namespace

SqliteConnection::SqliteConnection(const std::string& fileName, SqliteAccess access) {
  const int flags = access == SqliteAccess::ReadWrite  ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                    : access == SqliteAccess::ReadOnly ? SQLITE_OPEN_READONLY
                                                       : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
  const std::string name = access == SqliteAccess::Immutable ? FileUri(fileName) : fileName;
  // One thread uses a connection at a time: without SQLite's own lock around every call, reading
  // each column of a long history costs no mutex.
  const int code = sqlite3_open_v2(name.c_str(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  if (db_ != nullptr) sqlite3_extended_result_codes(db_, 1);
  if (code != SQLITE_OK) {
    const int extended = db_ != nullptr ? sqlite3_extended_errcode(db_) : code;
    SqliteError error = ErrorOf(db_, extended);
    sqlite3_close(db_);
    throw error;
  }
}

SqliteConnection::~SqliteConnection() {
  sqlite3_close(db_);
}

void SqliteConnection::Execute(const char* sql) {
  Check(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr));
}

void SqliteConnection::Check(int code) const {
  if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) throw ErrorOf(db_, code);
}

SqliteTransaction::SqliteTransaction(SqliteConnection& connection) : connection_(connection) {
  connection_.Execute("BEGIN IMMEDIATE");
}

SqliteTransaction::~SqliteTransaction() {
  // A failed ROLLBACK leaves nothing to do: SQLite rolls back by itself when it cannot go on.
  if (open_) sqlite3_exec(connection_.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteTransaction::Commit() {
  connection_.Execute("COMMIT");
  open_ = false;
}

}  // namespace tessaly
