/*
 * Runs prepared SQL: a query binds, steps and reads on the sqlite3_stmt its statement owns, so
 * queries on one statement must not overlap and must end before it does.
 */
#include "history/sqlite_handles.h"

namespace tessaly {

SqliteStatement::SqliteStatement(const SqliteConnection& connection, const char* sql)
    : connection_(connection) {
  // On failure SQLite leaves the handle null, so a throw here, which skips the destructor, leaks
  // nothing.
  connection_.Check(sqlite3_prepare_v2(connection_.Handle(), sql, -1, &statement_, nullptr));
}

SqliteStatement::~SqliteStatement() {
  sqlite3_finalize(statement_);
}

SqliteQuery::SqliteQuery(SqliteStatement& statement) : statement_(statement) {}

SqliteQuery::~SqliteQuery() {
  // The error of a failed step was thrown by Step; reset only repeats it.
  sqlite3_reset(statement_.statement_);
  sqlite3_clear_bindings(statement_.statement_);
}

void SqliteQuery::Bind(int parameter, std::int64_t value) {
  statement_.connection_.Check(sqlite3_bind_int64(statement_.statement_, parameter, value));
}

void SqliteQuery::Bind(int parameter, const std::string& text) {
  // SQLITE_TRANSIENT has SQLite copy the text, so a temporary string may be bound.
  statement_.connection_.Check(sqlite3_bind_text(statement_.statement_, parameter, text.data(),
                                                 static_cast<int>(text.size()), SQLITE_TRANSIENT));
}

bool SqliteQuery::Step() {
  const int code = sqlite3_step(statement_.statement_);
  // SQLITE_ROW and SQLITE_DONE both pass, so false means the rows ended, not an error.
  statement_.connection_.Check(code);
  return code == SQLITE_ROW;
}

std::int64_t SqliteQuery::Integer(int column) const {
  return sqlite3_column_int64(statement_.statement_, column);
}

std::string SqliteQuery::Text(int column) const {
  const auto* text =
      reinterpret_cast<const char*>(sqlite3_column_text(statement_.statement_, column));
  // The length comes from SQLite, so a zero byte inside the text does not cut it; NULL reads as
  // empty.
  return text != nullptr ? std::string(text, sqlite3_column_bytes(statement_.statement_, column))
                         : std::string();
}

std::int64_t SingleInteger(const SqliteConnection& connection, const char* sql) {
  SqliteStatement statement(connection, sql);
  // Declared after the statement, so the reset runs before the finalize.
  SqliteQuery query(statement);
  return query.Step() ? query.Integer(0) : 0;
}

}  // namespace tessaly
