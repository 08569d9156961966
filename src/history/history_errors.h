// The failures of the history file that the opening treats differently from the others.
#pragma once

#include <string>

#include "history/price_history.h"
#include "history/sqlite_handles.h"

namespace tessaly {

// The file holds no history we can trust (not a database, failing its check, tables that are
// not ours): it is set aside and a new one begun. Never a locked or read-only file.
class DamagedHistory : public HistoryFailure {
 public:
  using HistoryFailure::HistoryFailure;
};

// The file, its folder or its disk takes no write: read-only, or full. It may still be read.
class UnwritableHistory : public HistoryFailure {
 public:
  UnwritableHistory(const std::string& message, bool diskFull)
      : HistoryFailure(message), DiskFull(diskFull) {}
  bool DiskFull;
};

// A damaged file's codes: met in the opening's check or wherever a page is read.
bool IsDamage(const SqliteError& error);

// What a failed SQLite call means for the player, as the failure to throw: damaged, locked,
// read-only, full or otherwise unusable. `name` is the file's name for the message.
[[noreturn]] void ThrowHistoryFailure(const SqliteError& error, const std::string& name);

}  // namespace tessaly
