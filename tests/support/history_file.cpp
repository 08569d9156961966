/*
 * Runs SQL on a file through a connection opened for that one call. The connection closes itself
 * when the call returns or throws, so no handle stays on the file between calls.
 */
#include "history_file.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace tessaly::test {

namespace {

using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

Connection Open(const std::string& fileName) {
  sqlite3* db = nullptr;
  const int code = sqlite3_open(fileName.c_str(), &db);
  // Owned before the code is checked: SQLite usually hands out a handle even when opening fails,
  // and that handle carries the error message and still has to be closed.
  Connection connection(db, &sqlite3_close);
  if (code != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
  return connection;
}

}  // namespace

void ExecuteSql(const std::string& fileName, const std::string& sql) {
  Connection db = Open(fileName);
  if (sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
    throw std::runtime_error(sqlite3_errmsg(db.get()));
}

std::string SqlText(const std::string& fileName, const std::string& sql) {
  Connection db = Open(fileName);
  std::string text;
  const auto first = [](void* out, int columns, char** values, char**) {
    auto& result = *static_cast<std::string*>(out);
    if (result.empty() && columns > 0 && values[0] != nullptr) result = values[0];
    // Zero lets the statement run on through its remaining rows; any other value would make
    // sqlite3_exec report an abort.
    return 0;
  };
  if (sqlite3_exec(db.get(), sql.c_str(), first, &text, nullptr) != SQLITE_OK)
    throw std::runtime_error(sqlite3_errmsg(db.get()));
  return text;
}

}  // namespace tessaly::test
