#include "history/sqlite_handles.h"

namespace tessaly {

SqliteStatement::SqliteStatement(const SqliteConnection& connection, const char* sql)
    : connection_(connection) {
  connection_.Check(sqlite3_prepare_v2(connection_.Handle(), sql, -1, &statement_, nullptr));
}

SqliteStatement::~SqliteStatement() {
  sqlite3_finalize(statement_);
}

void SqliteStatement::Bind(int parameter, std::int64_t value) {
  connection_.Check(sqlite3_bind_int64(statement_, parameter, value));
}

void SqliteStatement::Bind(int parameter, const std::string& text) {
  connection_.Check(sqlite3_bind_text(statement_, parameter, text.data(),
                                      static_cast<int>(text.size()), SQLITE_TRANSIENT));
}

bool SqliteStatement::Step() {
  const int code = sqlite3_step(statement_);
  connection_.Check(code);
  return code == SQLITE_ROW;
}

void SqliteStatement::Reset() {
  // The error of a failed step was reported by Step; reset repeats it, so it is not checked.
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

std::int64_t SqliteStatement::Integer(int column) const {
  return sqlite3_column_int64(statement_, column);
}

std::string SqliteStatement::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  return text != nullptr ? std::string(text, sqlite3_column_bytes(statement_, column))
                         : std::string();
}

}  // namespace tessaly
