#include "history/history_removal.h"

#include "history/history_database.h"
#include "history/history_errors.h"
#include "history/price_history.h"

namespace tessaly {
namespace {

// "... IN (?, ?, ?)" after the moment's parameter.
std::string ChangesAtQuery(std::size_t keyCount) {
  std::string places;
  for (std::size_t key = 0; key < keyCount; ++key) places += key == 0 ? "?" : ", ?";
  return "SELECT price_change.id, price_change.event, price_key.key, price_change.value "
         "FROM price_change JOIN event ON event.id = price_change.event "
         "JOIN price_key ON price_key.id = price_change.price_key "
         "WHERE event.time = ? AND price_key.key IN (" +
         places + ") ORDER BY price_change.id";
}

std::vector<RemovedEntry::Change> ChangesAt(const SqliteConnection& connection, std::int64_t time,
                                            const std::vector<std::string>& keys) {
  SqliteStatement query(connection, ChangesAtQuery(keys.size()).c_str());
  query.Bind(1, time);
  for (std::size_t key = 0; key < keys.size(); ++key)
    query.Bind(static_cast<int>(key + 2), keys[key]);
  std::vector<RemovedEntry::Change> changes;
  while (query.Step()) {
    changes.push_back({query.Integer(0), query.Integer(1), query.Text(2),
                       static_cast<std::int32_t>(query.Integer(3))});
  }
  return changes;
}

bool Exists(const SqliteConnection& connection, const char* sql, std::int64_t id) {
  SqliteStatement query(connection, sql);
  query.Bind(1, id);
  return query.Step();
}

// The event that held the change, or one of the same moment where that one's id went to a later
// event in the meantime (SQLite gives a freed last id again).
std::int64_t EventFor(SqliteConnection& connection, std::int64_t event, std::int64_t time) {
  SqliteStatement same(connection, "SELECT time FROM event WHERE id = ?");
  same.Bind(1, event);
  if (same.Step()) {
    if (same.Integer(0) == time) return event;
    SqliteStatement add(connection, "INSERT INTO event(time) VALUES (?)");
    add.Bind(1, time);
    add.Step();
    return sqlite3_last_insert_rowid(connection.Handle());
  }
  SqliteStatement add(connection, "INSERT INTO event(id, time) VALUES (?, ?)");
  add.Bind(1, event);
  add.Bind(2, time);
  add.Step();
  return event;
}

std::int64_t KeyIdFor(SqliteConnection& connection, const std::string& key) {
  SqliteStatement known(connection, "SELECT id FROM price_key WHERE key = ?");
  known.Bind(1, key);
  if (known.Step()) return known.Integer(0);
  SqliteStatement add(connection, "INSERT INTO price_key(key) VALUES (?)");
  add.Bind(1, key);
  add.Step();
  return sqlite3_last_insert_rowid(connection.Handle());
}

}  // namespace

RemovedEntry PriceHistory::Remove(std::int64_t time, const std::vector<std::string>& keys) {
  RemovedEntry removed{time, {}};
  if (keys.empty()) return removed;
  HistoryDatabase& database = *database_;
  try {
    SqliteTransaction transaction(database.Connection);
    removed.Changes = ChangesAt(database.Connection, time, keys);
    SqliteStatement change(database.Connection, "DELETE FROM price_change WHERE id = ?");
    SqliteStatement emptyEvent(database.Connection,
                               "DELETE FROM event WHERE id = ?1 AND NOT EXISTS "
                               "(SELECT 1 FROM price_change WHERE event = ?1)");
    for (const RemovedEntry::Change& each : removed.Changes) {
      change.Bind(1, each.Id);
      change.Step();
      change.Reset();
      emptyEvent.Bind(1, each.Event);
      emptyEvent.Step();
      emptyEvent.Reset();
    }
    transaction.Commit();
  } catch (const SqliteError& error) {
    ThrowHistoryFailure(error, database.Name);
  }
  return removed;
}

void PriceHistory::Restore(const RemovedEntry& entry) {
  HistoryDatabase& database = *database_;
  try {
    SqliteTransaction transaction(database.Connection);
    for (const RemovedEntry::Change& each : entry.Changes) {
      const std::int64_t event = EventFor(database.Connection, each.Event, entry.Time);
      const std::int64_t key = KeyIdFor(database.Connection, each.Key);
      // In its old place in the order, unless a later change took that id meanwhile.
      const bool placeFree =
          !Exists(database.Connection, "SELECT 1 FROM price_change WHERE id = ?", each.Id);
      SqliteStatement add(database.Connection,
                          placeFree ? "INSERT INTO price_change(event, price_key, value, id) "
                                      "VALUES (?, ?, ?, ?)"
                                    : "INSERT INTO price_change(event, price_key, value) "
                                      "VALUES (?, ?, ?)");
      add.Bind(1, event);
      add.Bind(2, key);
      add.Bind(3, static_cast<std::int64_t>(each.Value));
      if (placeFree) add.Bind(4, each.Id);
      add.Step();
    }
    transaction.Commit();
  } catch (const SqliteError& error) {
    ThrowHistoryFailure(error, database.Name);
  }
}

}  // namespace tessaly
