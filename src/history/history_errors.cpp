#include "history/history_errors.h"

#include "history/history_messages.h"

namespace tessaly {

void ThrowHistoryFailure(const SqliteError& error, const std::string& name) {
  switch (error.PrimaryCode()) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
      throw DamagedHistory(DamagedMessage(name));
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      throw HistoryFailure(LockedMessage(name));
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_CANTOPEN:
      throw HistoryFailure(ReadOnlyMessage(name));
    case SQLITE_FULL:
      throw HistoryFailure(DiskFullMessage(name));
    default:
      throw HistoryFailure(UnusableMessage(name));
  }
}

}  // namespace tessaly
