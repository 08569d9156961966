#include "history/price_history.h"

#include "history/history_database.h"
#include "history/history_errors.h"
#include "history/history_messages.h"
#include "history/history_schema.h"

namespace tessaly {

namespace {

// Long enough for another program's short write or a backup's read to finish; short enough
// that a start-up held up by a file someone keeps locked stays bearable.
constexpr int kBusyWaitMilliseconds = 2000;

// quick_check reads every page as integrity_check does but does not match each index against
// its table: the part that grows most with the file.
void CheckWhole(const SqliteConnection& connection, const std::string& name) {
  SqliteStatement statement(connection, "PRAGMA quick_check");
  SqliteQuery check(statement);
  if (!check.Step() || check.Text(0) != "ok") throw DamagedHistory(DamagedMessage(name));
}

// WAL: a killed writer leaves the file whole, and a reader never waits for the writer. SQLite
// answers with the mode it took, which is not WAL where the file system cannot share the WAL's
// index.
void UseWriteAheadLog(const SqliteConnection& connection, const std::string& name) {
  SqliteStatement statement(connection, "PRAGMA journal_mode = WAL");
  SqliteQuery query(statement);
  if (!query.Step() || query.Text(0) != "wal") throw HistoryFailure(UnusableMessage(name));
}

std::unique_ptr<HistoryDatabase> OpenDatabase(const HistoryFiles& files, HistoryAccess access) {
  const std::string& fileName = files.FileName();
  const bool checkWhole = files.FoundLog();
  if (access == HistoryAccess::ReadWrite)
    return std::make_unique<HistoryDatabase>(fileName, SqliteAccess::ReadWrite, checkWhole);
  try {
    return std::make_unique<HistoryDatabase>(fileName, SqliteAccess::ReadOnly, checkWhole);
  } catch (const SqliteError&) {
    // SQLite reads a WAL file through an index beside it, which a read-only folder or a full
    // disk cannot take; with no WAL left from before, the file alone holds the whole history.
    if (files.FoundLog()) throw;
    files.RemoveMade(true);
    return std::make_unique<HistoryDatabase>(fileName, SqliteAccess::Immutable, false);
  }
}

}  // namespace

HistoryDatabase::HistoryDatabase(const std::string& fileName, SqliteAccess access, bool checkWhole)
    : Connection(fileName, access), Name(HistoryFileName(fileName)) {
  Connection.Check(sqlite3_busy_timeout(Connection.Handle(), kBusyWaitMilliseconds));
  // Reading first: a file that is not ours, or is damaged, is left as it was found.
  if (checkWhole) CheckWhole(Connection, Name);
  CheckHistorySchema(Connection, Name);
  if (access != SqliteAccess::ReadWrite) {
    // Read as it is: an older file could be read only once migrated.
    if (HistorySchemaVersion(Connection) != kHistorySchemaVersion)
      throw HistoryFailure(ReadOnlyMessage(Name));
    return;
  }
  // SQLite opens a file it may not write for reading, and would tell only at the first event.
  if (sqlite3_db_readonly(Connection.Handle(), "main") == 1)
    throw UnwritableHistory(ReadOnlyMessage(Name), false);
  UseWriteAheadLog(Connection, Name);
  // In WAL, NORMAL syncs at checkpoints only: a power cut may lose the latest events, never the
  // file's consistency, and the prices themselves are safe in config.xml.
  Connection.Execute("PRAGMA synchronous = NORMAL");
  PrepareHistorySchema(Connection);
  Recording.emplace(Connection);
}

PriceHistory::PriceHistory(const std::string& fileName, HistoryAccess access) : files_(fileName) {
  try {
    try {
      database_ = OpenDatabase(files_, access);
    } catch (const SqliteError& error) {
      ThrowHistoryFailure(error, HistoryFileName(fileName));
    }
  } catch (const HistoryFailure&) {
    files_.RemoveMade(true);
    throw;
  }
}

PriceHistory::~PriceHistory() {
  const bool cleanUp = !damaged_ && (writeFailed_ || !Writable());
  // The last connection of a file that takes writes removes its side files itself; another
  // program's connection still open keeps them, and they are not taken from under it.
  database_.reset();
  if (cleanUp) files_.RemoveMade(writeFailed_ && !recorded_);
}

bool PriceHistory::Writable() const {
  return database_->Recording.has_value();
}

void PriceHistory::Fail(const SqliteError& error) const {
  if (IsDamage(error)) {
    damaged_ = true;
    int keep = 1;
    sqlite3_file_control(database_->Connection.Handle(), "main", SQLITE_FCNTL_PERSIST_WAL, &keep);
  } else if (Writable()) {
    writeFailed_ = true;
  }
  ThrowHistoryFailure(error, database_->Name);
}

}  // namespace tessaly
