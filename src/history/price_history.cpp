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
// its table: the part that grows with the file and would slow every start for little gain.
void CheckIntegrity(const SqliteConnection& connection, const std::string& name) {
  SqliteStatement check(connection, "PRAGMA quick_check");
  if (!check.Step() || check.Text(0) != "ok") throw DamagedHistory(DamagedMessage(name));
}

}  // namespace

HistoryDatabase::HistoryDatabase(const std::string& fileName)
    : Connection(fileName), Name(HistoryFileName(fileName)) {
  Connection.Check(sqlite3_busy_timeout(Connection.Handle(), kBusyWaitMilliseconds));
  // Reading first: a file that is not ours, or is damaged, is left as it was found.
  CheckIntegrity(Connection, Name);
  CheckHistorySchema(Connection, Name);
  // WAL: a killed writer leaves the file whole, and a reader never waits for the writer.
  Connection.Execute("PRAGMA journal_mode = WAL");
  // In WAL, NORMAL syncs at checkpoints only: a power cut may lose the latest events, never the
  // file's consistency, and the prices themselves are safe in config.xml.
  Connection.Execute("PRAGMA synchronous = NORMAL");
  PrepareHistorySchema(Connection);
  Recording.emplace(Connection);
}

PriceHistory::PriceHistory(const std::string& fileName) {
  try {
    database_ = std::make_unique<HistoryDatabase>(fileName);
  } catch (const SqliteError& error) {
    ThrowHistoryFailure(error, HistoryFileName(fileName));
  }
}

PriceHistory::~PriceHistory() = default;

}  // namespace tessaly
