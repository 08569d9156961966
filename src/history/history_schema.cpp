#include "history/history_schema.h"

#include "history/history_errors.h"
#include "history/history_messages.h"

namespace tessaly {

namespace {

// The change's own id keeps the order of recording, which a time of whole seconds cannot.
constexpr const char* kTablesVersion2 = R"(
  CREATE TABLE event(id INTEGER PRIMARY KEY, time INTEGER NOT NULL);
  CREATE TABLE price_key(id INTEGER PRIMARY KEY, key TEXT NOT NULL UNIQUE);
  CREATE TABLE price_change(
    id INTEGER PRIMARY KEY,
    event INTEGER NOT NULL REFERENCES event(id),
    price_key INTEGER NOT NULL REFERENCES price_key(id),
    value INTEGER NOT NULL);
  CREATE INDEX price_change_by_key ON price_change(price_key, id, event, value);
)";

// Version 1 kept no events, so the rows of one second become one event: every row of an event
// had its time, and two events merged within a second change no price's value at any second.
constexpr const char* kCopyVersion1 = R"(
  INSERT INTO event(time) SELECT time FROM price_change_1 GROUP BY time ORDER BY min(rowid);
  INSERT INTO price_key(key) SELECT key FROM price_change_1 GROUP BY key ORDER BY min(rowid);
  INSERT INTO price_change(event, price_key, value)
    SELECT event.id, price_key.id, old.value FROM price_change_1 AS old
      JOIN event ON event.time = old.time JOIN price_key ON price_key.key = old.key
      ORDER BY old.rowid;
  DROP TABLE price_change_1;
)";

// The time is the event's, written beside each change as it is recorded. The index keeps the
// order of recording per key, which the latest value needs, and covers a recipe's changes.
constexpr const char* kTimeInChanges = R"(
  DROP INDEX price_change_by_key;
  ALTER TABLE price_change ADD COLUMN time INTEGER NOT NULL DEFAULT 0;
  UPDATE price_change SET time = (SELECT event.time FROM event WHERE event.id = price_change.event);
  CREATE INDEX price_change_by_key ON price_change(price_key, id, time, value);
)";

bool HasTable(const SqliteConnection& connection, const char* name) {
  SqliteStatement statement(connection,
                            "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = ?");
  SqliteQuery query(statement);
  query.Bind(1, std::string(name));
  query.Step();
  return query.Integer(0) > 0;
}

bool HasTablesOfVersion2(const SqliteConnection& connection) {
  return HasTable(connection, "price_change") && HasTable(connection, "event") &&
         HasTable(connection, "price_key");
}

void SetVersion(SqliteConnection& connection) {
  connection.Execute(("PRAGMA user_version = " + std::to_string(kHistorySchemaVersion)).c_str());
}

}  // namespace

int HistorySchemaVersion(const SqliteConnection& connection) {
  return static_cast<int>(SingleInteger(connection, "PRAGMA user_version"));
}

void CheckHistorySchema(const SqliteConnection& connection, const std::string& name) {
  const int version = HistorySchemaVersion(connection);
  if (version > kHistorySchemaVersion) throw HistoryFailure(LaterVersionMessage(name));
  // Version 0 is SQLite's own default: tables there belong to some other program.
  const bool ours = version == 0
                        ? SingleInteger(connection, "SELECT count(*) FROM sqlite_schema") == 0
                    : version == 1 ? HasTable(connection, "price_change")
                                   : HasTablesOfVersion2(connection);
  if (version < 0 || !ours) throw DamagedHistory(DamagedMessage(name));
}

void PrepareHistorySchema(SqliteConnection& connection) {
  SqliteTransaction transaction(connection);
  // Read again inside the transaction: another copy may have migrated the file meanwhile.
  const int version = HistorySchemaVersion(connection);
  if (version == kHistorySchemaVersion) return;  // nothing written: the rollback costs nothing
  if (version < 2) {
    if (version == 1) connection.Execute("ALTER TABLE price_change RENAME TO price_change_1");
    connection.Execute(kTablesVersion2);
    if (version == 1) connection.Execute(kCopyVersion1);
  }
  if (version < 3) connection.Execute(kTimeInChanges);
  SetVersion(connection);
  transaction.Commit();
}

}  // namespace tessaly
