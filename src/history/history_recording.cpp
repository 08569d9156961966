#include "history/history_database.h"
#include "history/history_errors.h"
#include "history/price_history.h"

namespace tessaly {

RecordingStatements::RecordingStatements(const SqliteConnection& connection)
    : connection_(connection),
      keyId_(connection, "SELECT id FROM price_key WHERE key = ?"),
      latestValue_(connection,
                   "SELECT value FROM price_change WHERE price_key = ? ORDER BY id DESC LIMIT 1"),
      addKey_(connection, "INSERT INTO price_key(key) VALUES (?)"),
      addEvent_(connection, "INSERT INTO event(time) VALUES (?)"),
      addChange_(connection, "INSERT INTO price_change(event, price_key, value) VALUES (?, ?, ?)") {
}

namespace {

// The first column of the statement's one row, none when it gives no row; reset either way.
std::optional<std::int64_t> OneInteger(SqliteStatement& statement) {
  std::optional<std::int64_t> value;
  if (statement.Step()) value = statement.Integer(0);
  statement.Reset();
  return value;
}

}  // namespace

std::optional<std::int64_t> RecordingStatements::KeyId(const std::string& key) {
  keyId_.Bind(1, key);
  return OneInteger(keyId_);
}

std::optional<std::int64_t> RecordingStatements::LatestValue(std::int64_t keyId) {
  latestValue_.Bind(1, keyId);
  return OneInteger(latestValue_);
}

std::int64_t RecordingStatements::AddKey(const std::string& key) {
  addKey_.Bind(1, key);
  addKey_.Step();
  addKey_.Reset();
  return sqlite3_last_insert_rowid(connection_.Handle());
}

std::int64_t RecordingStatements::AddEvent(std::int64_t time) {
  addEvent_.Bind(1, time);
  addEvent_.Step();
  addEvent_.Reset();
  return sqlite3_last_insert_rowid(connection_.Handle());
}

void RecordingStatements::AddChange(std::int64_t event, std::int64_t keyId, std::int64_t value) {
  addChange_.Bind(1, event);
  addChange_.Bind(2, keyId);
  addChange_.Bind(3, value);
  addChange_.Step();
  addChange_.Reset();
}

std::size_t PriceHistory::Record(const std::vector<PriceValue>& prices, std::int64_t time) {
  HistoryDatabase& database = *database_;
  RecordingStatements& statements = *database.Recording;
  try {
    SqliteTransaction transaction(database.Connection);
    std::optional<std::int64_t> event;  // added with the first change only
    std::size_t recorded = 0;
    for (const PriceValue& price : prices) {
      std::optional<std::int64_t> keyId = statements.KeyId(price.Key);
      if (keyId && statements.LatestValue(*keyId) == price.Value) continue;
      if (!keyId) keyId = statements.AddKey(price.Key);
      if (!event) event = statements.AddEvent(time);
      statements.AddChange(*event, *keyId, price.Value);
      ++recorded;
    }
    transaction.Commit();
    return recorded;
  } catch (const SqliteError& error) {
    ThrowHistoryFailure(error, database.Name);
  }
}

}  // namespace tessaly
