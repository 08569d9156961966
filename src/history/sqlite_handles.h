// The SQLite connection and statement, each owned by one object that closes it, and the one
// place where a result code becomes an exception.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace tessaly {

// A call into SQLite that did not succeed: its extended result code, so that the opening can
// tell a damaged file from a busy or read-only one, and SQLite's English text for the log.
class SqliteError : public std::runtime_error {
 public:
  SqliteError(int code, const std::string& text) : std::runtime_error(text), code_(code) {}
  int Code() const { return code_; }
  int PrimaryCode() const { return code_ & 0xff; }

 private:
  int code_;
};

class SqliteConnection {
 public:
  // Opens for reading and writing, creating the file when missing. Throws SqliteError.
  explicit SqliteConnection(const std::string& fileName);
  ~SqliteConnection();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  // Runs statements that return no rows we need. Throws SqliteError.
  void Execute(const char* sql);
  // Throws SqliteError when `code` is not a success.
  void Check(int code) const;
  sqlite3* Handle() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

class SqliteStatement {
 public:
  SqliteStatement(const SqliteConnection& connection, const char* sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Parameters count from 1, as in SQLite.
  void Bind(int parameter, std::int64_t value);
  void Bind(int parameter, const std::string& text);
  // The next row; false when there is none. Throws SqliteError.
  bool Step();
  // Ready to run again with new parameters.
  void Reset();

  std::int64_t Integer(int column) const;
  std::string Text(int column) const;

 private:
  const SqliteConnection& connection_;
  sqlite3_stmt* statement_ = nullptr;
};

// A transaction that rolls back unless committed, so that an exception leaves no half event.
class SqliteTransaction {
 public:
  // BEGIN IMMEDIATE: the write lock is taken (or waited for) before the first read, so the
  // latest values compared are the ones the writes follow.
  explicit SqliteTransaction(SqliteConnection& connection);
  ~SqliteTransaction();
  SqliteTransaction(const SqliteTransaction&) = delete;
  SqliteTransaction& operator=(const SqliteTransaction&) = delete;

  void Commit();

 private:
  SqliteConnection& connection_;
  bool open_ = true;
};

}  // namespace tessaly
