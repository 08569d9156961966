// What an open PriceHistory holds: the connection and the statements of recording, prepared
// once because an event runs them for every price it carries.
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
  void AddChange(std::int64_t event, std::int64_t keyId, std::int64_t value);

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
  // Opens, checks and prepares the file. Throws SqliteError, HistoryFailure, DamagedHistory.
  explicit HistoryDatabase(const std::string& fileName);

  SqliteConnection Connection;
  const std::string Name;  // for the messages
  std::optional<RecordingStatements> Recording;
};

}  // namespace tessaly
