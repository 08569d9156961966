/*
 * Stores prices as changes: a price equal to the latest stored value of its key adds nothing.
 * Record looks up the key, compares, then adds key, event and change as needed, all in one
 * transaction committed after the last price. The prepared statements are reused from call to
 * call.
 */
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
      addChange_(connection,
                 "INSERT INTO price_change(event, price_key, value, time) VALUES (?, ?, ?, ?)") {}

namespace {

// The first column of the statement's one row, none when it gives no row.
std::optional<std::int64_t> OneInteger(SqliteQuery& query) {
  // An empty result keeps "no row" apart from a stored 0.
  if (query.Step()) return query.Integer(0);
  return std::nullopt;
}

}  // namespace

std::optional<std::int64_t> RecordingStatements::KeyId(const std::string& key) {
  SqliteQuery query(keyId_);
  query.Bind(1, key);
  return OneInteger(query);
}

std::optional<std::int64_t> RecordingStatements::LatestValue(std::int64_t keyId) {
  // Latest means the highest id, not the highest time, so a clock set back does not alter what a
  // new price is compared with.
  SqliteQuery query(latestValue_);
  query.Bind(1, keyId);
  return OneInteger(query);
}

std::int64_t RecordingStatements::AddKey(const std::string& key) {
  SqliteQuery query(addKey_);
  query.Bind(1, key);
  query.Step();
  // The connection remembers only its last insert, so the id must be read before another row is
  // added.
  return sqlite3_last_insert_rowid(connection_.Handle());
}

std::int64_t RecordingStatements::AddEvent(std::int64_t time) {
  SqliteQuery query(addEvent_);
  query.Bind(1, time);
  query.Step();
  return sqlite3_last_insert_rowid(connection_.Handle());
}

void RecordingStatements::AddChange(std::int64_t event, std::int64_t keyId, std::int64_t value,
                                    std::int64_t time) {
  SqliteQuery query(addChange_);
  query.Bind(1, event);
  query.Bind(2, keyId);
  query.Bind(3, value);
  query.Bind(4, time);
  query.Step();
}

std::size_t PriceHistory::Record(const std::vector<PriceValue>& prices, std::int64_t time) {
  // A read-only history has no recording statements, so this return must come before Recording is
  // dereferenced.
  if (!Writable()) return 0;
  HistoryDatabase& database = *database_;
  RecordingStatements& statements = *database.Recording;
  try {
    SqliteTransaction transaction(database.Connection);
    std::optional<std::int64_t> event;  // added with the first change only
    std::size_t recorded = 0;
    for (const PriceValue& price : prices) {
      std::optional<std::int64_t> keyId = statements.KeyId(price.Key);
      // A key whose changes were all removed has no latest value; the empty optional equals no
      // price, so the price is recorded.
      if (keyId && statements.LatestValue(*keyId) == price.Value) continue;
      if (!keyId) keyId = statements.AddKey(price.Key);
      // Changes of one call share one event: prices 5 and 7 against stored 5 and 6 add one event
      // and one change, and the call returns 1.
      if (!event) event = statements.AddEvent(time);
      statements.AddChange(*event, *keyId, price.Value, time);
      ++recorded;
    }
    transaction.Commit();
    // Set only after the commit, and once true it stays true through later calls that record
    // nothing.
    recorded_ = recorded_ || recorded > 0;
    return recorded;
  } catch (const SqliteError& error) {
    Fail(error);
  }
}

}  // namespace tessaly
