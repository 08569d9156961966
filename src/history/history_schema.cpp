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
)";
// Covering: a recipe's changes and a key's latest value are read from the index alone.
constexpr const char* kIndexVersion2 =
    "CREATE INDEX price_change_by_key ON price_change(price_key, id, event, value)";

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

int SchemaVersion(const SqliteConnection& connection) {
  SqliteStatement statement(connection, "PRAGMA user_version");
  statement.Step();
  return static_cast<int>(statement.Integer(0));
}

bool HasTables(const SqliteConnection& connection) {
  SqliteStatement statement(connection, "SELECT count(*) FROM sqlite_schema");
  statement.Step();
  return statement.Integer(0) > 0;
}

bool HasTable(const SqliteConnection& connection, const char* name) {
  SqliteStatement statement(connection,
                            "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = ?");
  statement.Bind(1, std::string(name));
  statement.Step();
  return statement.Integer(0) > 0;
}

void SetVersion(SqliteConnection& connection) {
  connection.Execute(("PRAGMA user_version = " + std::to_string(kHistorySchemaVersion)).c_str());
}

}  // namespace

void CheckHistorySchema(const SqliteConnection& connection, const std::string& name) {
  const int version = SchemaVersion(connection);
  if (version > kHistorySchemaVersion) throw HistoryFailure(LaterVersionMessage(name));
  // Version 0 is SQLite's own default: tables there belong to some other program.
  const bool ours = version == 0 ? !HasTables(connection)
                    : version == 1
                        ? HasTable(connection, "price_change")
                        : HasTable(connection, "price_change") && HasTable(connection, "event") &&
                              HasTable(connection, "price_key");
  if (version < 0 || !ours) throw DamagedHistory(DamagedMessage(name));
}

void PrepareHistorySchema(SqliteConnection& connection) {
  SqliteTransaction transaction(connection);
  // Read again inside the transaction: another copy may have migrated the file meanwhile.
  const int version = SchemaVersion(connection);
  if (version == kHistorySchemaVersion) return;  // nothing written: the rollback costs nothing
  if (version == 1) {
    connection.Execute("ALTER TABLE price_change RENAME TO price_change_1");
    connection.Execute(kTablesVersion2);
    connection.Execute(kCopyVersion1);
  } else {
    connection.Execute(kTablesVersion2);
  }
  connection.Execute(kIndexVersion2);
  SetVersion(connection);
  transaction.Commit();
}

}  // namespace tessaly
