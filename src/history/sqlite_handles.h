// The SQLite connection and statement, each owned by one object that closes it, and the one
// place where a result code becomes an exception.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace tessaly {

// A call into SQLite that did not succeed: its extended result code, so that the opening can
// tell a damaged file from a busy or read-only one, the system's error number behind it (a
// full disk and a read-only one both reach SQLite as a failed write), and SQLite's English text
// for the log.
class SqliteError : public std::runtime_error {
 public:
  SqliteError(int code, int systemError, const std::string& text)
      : std::runtime_error(text), code_(code), systemError_(systemError) {}
  int Code() const { return code_; }
  int PrimaryCode() const { return code_ & 0xff; }
  int SystemError() const { return systemError_; }

 private:
  int code_;
  int systemError_;
};

enum class SqliteAccess {
  ReadWrite,  // creating the file when missing
  ReadOnly,
  // Read-only, with no lock and no side file: for a file in a folder that cannot hold its WAL
  // index. Only for a file no one else writes, which a folder no one can write is.
  Immutable,
};

class SqliteConnection {
 public:
  // Throws SqliteError.
  SqliteConnection(const std::string& fileName, SqliteAccess access);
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

// A statement prepared once; it is run through SqliteQuery only.
class SqliteStatement {
 public:
  SqliteStatement(const SqliteConnection& connection, const char* sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

 private:
  friend class SqliteQuery;
  const SqliteConnection& connection_;
  sqlite3_stmt* statement_ = nullptr;
};

// One run of a statement, from its parameters to its last row. It ends with the statement reset
// and its parameters cleared whatever happens: a statement left mid-run after a failed step
// would refuse every later run, so one failed event would end the recording of the whole run.
class SqliteQuery {
 public:
  explicit SqliteQuery(SqliteStatement& statement);
  ~SqliteQuery();
  SqliteQuery(const SqliteQuery&) = delete;
  SqliteQuery& operator=(const SqliteQuery&) = delete;

  // Parameters count from 1, as in SQLite.
  void Bind(int parameter, std::int64_t value);
  void Bind(int parameter, const std::string& text);
  // The next row; false when there is none. Throws SqliteError.
  bool Step();

  std::int64_t Integer(int column) const;
  std::string Text(int column) const;

 private:
  SqliteStatement& statement_;
};

// The first column of the first row of `sql`, a statement without parameters; 0 without a row.
std::int64_t SingleInteger(const SqliteConnection& connection, const char* sql);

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
