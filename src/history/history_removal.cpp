/*
 * Takes the changes of the given keys at one moment out of the history and can put them back.
 * Remove copies the matching rows into a RemovedEntry before deleting them; Restore rebuilds
 * event, key and change from that entry alone, reusing old ids where it can. Each does its work in
 * one transaction.
 */
#include "history/history_removal.h"

#include "history/history_database.h"
#include "history/history_errors.h"
#include "history/price_history.h"

namespace tessaly {
namespace {

// "... IN (?, ?, ?)" after the moment's parameter.
std::string ChangesAtQuery(std::size_t keyCount) {
  std::string places;
  // Only the marks go into the text, as the keys are bound afterwards: three keys give "?, ?, ?".
  for (std::size_t key = 0; key < keyCount; ++key) places += key == 0 ? "?" : ", ?";
  return "SELECT price_change.id, price_change.event, price_key.key, price_change.value "
         "FROM price_change JOIN price_key ON price_key.id = price_change.price_key "
         "WHERE price_change.time = ? AND price_key.key IN (" +
         places + ") ORDER BY price_change.id";
}

std::vector<RemovedEntry::Change> ChangesAt(const SqliteConnection& connection, std::int64_t time,
                                            const std::vector<std::string>& keys) {
  SqliteStatement statement(connection, ChangesAtQuery(keys.size()).c_str());
  SqliteQuery query(statement);
  query.Bind(1, time);
  // SQLite counts parameters from 1 and the time takes the first, so key 0 goes to parameter 2.
  for (std::size_t key = 0; key < keys.size(); ++key)
    query.Bind(static_cast<int>(key + 2), keys[key]);
  // The rows are copied out in full before Remove deletes any, so no SELECT is still stepping
  // through the table being changed.
  std::vector<RemovedEntry::Change> changes;
  while (query.Step()) {
    changes.push_back({query.Integer(0), query.Integer(1), query.Text(2),
                       static_cast<std::int32_t>(query.Integer(3))});
  }
  return changes;
}

// Runs a statement of parameters only; returns whether it gave a row.
template <class... Values>
bool Run(const SqliteConnection& connection, const char* sql, const Values&... values) {
  SqliteStatement statement(connection, sql);
  SqliteQuery query(statement);
  // The fold over the comma runs from left to right, so the values take parameters 1, 2, 3 in
  // argument order.
  int parameter = 0;
  (query.Bind(++parameter, values), ...);
  // One step completes an INSERT or DELETE, and for a SELECT it tells whether a row exists.
  return query.Step();
}

std::int64_t LastId(const SqliteConnection& connection) {
  return sqlite3_last_insert_rowid(connection.Handle());
}

// The event that held the change, or a new one of the same moment where that one's id went to
// a later event in the meantime (SQLite gives a freed last id again).
std::int64_t EventFor(const SqliteConnection& connection, std::int64_t event, std::int64_t time) {
  SqliteStatement statement(connection, "SELECT time FROM event WHERE id = ?");
  SqliteQuery same(statement);
  same.Bind(1, event);
  if (!same.Step()) {
    // The old id is free, as when Remove deleted the event with its last change, so the event
    // returns under it.
    Run(connection, "INSERT INTO event(id, time) VALUES (?, ?)", event, time);
    return event;
  }
  // Holds when the event survived because other changes still used it, or when an earlier change
  // of the same entry has just brought it back.
  if (same.Integer(0) == time) return event;
  // If event 9 of time 100 was removed and a recording at time 200 then took id 9, time 100 gets
  // an event with a new id.
  Run(connection, "INSERT INTO event(time) VALUES (?)", time);
  return LastId(connection);
}

std::int64_t KeyIdFor(const SqliteConnection& connection, const std::string& key) {
  SqliteStatement statement(connection, "SELECT id FROM price_key WHERE key = ?");
  SqliteQuery known(statement);
  known.Bind(1, key);
  // Remove leaves the key rows in place, so a removed change normally finds its key here.
  if (known.Step()) return known.Integer(0);
  Run(connection, "INSERT INTO price_key(key) VALUES (?)", key);
  return LastId(connection);
}

}  // namespace

RemovedEntry PriceHistory::Remove(std::int64_t time, const std::vector<std::string>& keys) {
  RemovedEntry removed{time, {}};
  // Without keys nothing can match, so neither a transaction nor an empty IN list is needed.
  if (keys.empty()) return removed;
  HistoryDatabase& database = *database_;
  try {
    SqliteTransaction transaction(database.Connection);
    removed.Changes = ChangesAt(database.Connection, time, keys);
    for (const RemovedEntry::Change& each : removed.Changes) {
      Run(database.Connection, "DELETE FROM price_change WHERE id = ?", each.Id);
      // ?1 stands twice but is bound once. An event goes only with its last change: of two changes
      // in one event, the first pass keeps the event and the second deletes it.
      Run(database.Connection,
          "DELETE FROM event WHERE id = ?1 AND NOT EXISTS "
          "(SELECT 1 FROM price_change WHERE event = ?1)",
          each.Event);
    }
    transaction.Commit();
  } catch (const SqliteError& error) {
    Fail(error);
  }
  return removed;
}

void PriceHistory::Restore(const RemovedEntry& entry) {
  HistoryDatabase& database = *database_;
  try {
    SqliteTransaction transaction(database.Connection);
    for (const RemovedEntry::Change& each : entry.Changes) {
      // Event and key are settled first, because the change row refers to both by id.
      const std::int64_t event = EventFor(database.Connection, each.Event, entry.Time);
      const std::int64_t key = KeyIdFor(database.Connection, each.Key);
      const std::int64_t value = each.Value;
      // In its old place in the order, unless a later change took that id meanwhile.
      if (Run(database.Connection, "SELECT 1 FROM price_change WHERE id = ?", each.Id)) {
        // SQLite picks the id here, so the change no longer stands at its old place in the order
        // of ids.
        Run(database.Connection,
            "INSERT INTO price_change(event, price_key, value, time) VALUES (?, ?, ?, ?)", event,
            key, value, entry.Time);
      } else {
        // With its old id the change returns between its neighbours, say 5 between 4 and 6, so
        // LatestValue, which goes by id, still finds 6 the later one.
        Run(database.Connection,
            "INSERT INTO price_change(event, price_key, value, time, id) VALUES (?, ?, ?, ?, ?)",
            event, key, value, entry.Time, each.Id);
      }
    }
    transaction.Commit();
  } catch (const SqliteError& error) {
    Fail(error);
  }
}

}  // namespace tessaly
