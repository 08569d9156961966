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

// What a failed SQLite call means for the player, as the failure to throw: damaged, locked,
// read-only, full or otherwise unusable. `name` is the file's name for the message.
[[noreturn]] void ThrowHistoryFailure(const SqliteError& error, const std::string& name);

}  // namespace tessaly
