// What an open PriceHistory holds: the connection and the statements of recording and reading,
// prepared once because an event runs them for every price it carries.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "history/sqlite_handles.h"

namespace tessaly {

// Declared after the connection in HistoryDatabase, so destroyed before it: SQLite closes no
// connection with statements still open.
struct RecordingStatements {
  explicit RecordingStatements(const SqliteConnection& connection);

  std::optional<std::int64_t> KeyId(const std::string& key);
  std::optional<std::int64_t> LatestValue(std::int64_t keyId);
  std::int64_t AddKey(const std::string& key);
  std::int64_t AddEvent(std::int64_t time);
  void AddChange(std::int64_t event, std::int64_t keyId, std::int64_t value, std::int64_t time);

 private:
  const SqliteConnection& connection_;
  SqliteStatement keyId_;
  SqliteStatement latestValue_;
  SqliteStatement addKey_;
  SqliteStatement addEvent_;
  SqliteStatement addChange_;
};

class HistoryDatabase {
 public:
  // Opens, checks and, when `access` writes, prepares the file. The whole file is checked only
  // when `checkWhole` (the last run did not end cleanly): at other times a damaged page is met
  // where it is read, so that the cost of an opening does not grow with the history. Throws
  // SqliteError, HistoryFailure, DamagedHistory.
  HistoryDatabase(const std::string& fileName, SqliteAccess access, bool checkWhole);

  SqliteConnection Connection;
  const std::string Name;                        // for the messages
  std::optional<RecordingStatements> Recording;  // none when read only
};

}  // namespace tessaly
