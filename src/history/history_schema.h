// The tables of history.sqlite and the way from each earlier version to the current one. The
// version lives in the file itself (PRAGMA user_version), so a file carried to another folder or
// restored from a backup is migrated when it is opened, whatever its age.
#pragma once

#include <string>

#include "history/sqlite_handles.h"

namespace tessaly {

// 1: one table of changes, each row with its own time and key text.
// 2: the changes grouped by event (one row of time per event), the keys stored once each, and an
//    index by key: the latest value of a key and a recipe's changes are found without a scan.
// 3: each change carries its event's time in the index by key, so that a recipe's changes are
//    read from the index alone, without a look-up of the event of each.
inline constexpr int kHistorySchemaVersion = 3;

// Reads only, so that a file we may not change is left exactly as it was. Throws HistoryFailure
// for a file of a later version, DamagedHistory for a database that is not a history.
void CheckHistorySchema(const SqliteConnection& connection, const std::string& name);

// The file's version, once checked: a file that cannot be written is read only as the current
// one.
int HistorySchemaVersion(const SqliteConnection& connection);

// Creates the tables in a new file or migrates an older one, in one transaction, once
// CheckHistorySchema has passed. Throws SqliteError.
void PrepareHistorySchema(SqliteConnection& connection);

}  // namespace tessaly
