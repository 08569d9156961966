#include "history/history_errors.h"

#include <cerrno>

#include "history/history_messages.h"

namespace tessaly {

namespace {

// SQLite reports a failed write of its side files as an I/O error of their own kind: the
// system's error number tells a full or read-only disk apart.
#ifdef _WIN32
constexpr int kDiskFullErrors[] = {39, 112};    // ERROR_HANDLE_DISK_FULL, ERROR_DISK_FULL
constexpr int kReadOnlyErrors[] = {5, 19, 32};  // ACCESS_DENIED, WRITE_PROTECT, SHARING
#else
constexpr int kDiskFullErrors[] = {ENOSPC, EDQUOT, EFBIG};
constexpr int kReadOnlyErrors[] = {EROFS, EACCES, EPERM};
#endif

template <std::size_t N>
bool OneOf(int code, const int (&codes)[N]) {
  for (const int each : codes)
    if (each == code) return true;
  return false;
}

// A write that stopped short: SQLite says full only when the system said so, and a file grown
// past the process's size limit, or a WAL index that could not be made as large as it needs,
// stops the same way.
bool IsFailedWrite(int code) {
  return code == SQLITE_IOERR_WRITE || code == SQLITE_IOERR_TRUNCATE ||
         code == SQLITE_IOERR_SHMSIZE;
}

}  // namespace

bool IsDamage(const SqliteError& error) {
  const int code = error.PrimaryCode();
  return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_FORMAT;
}

void ThrowHistoryFailure(const SqliteError& error, const std::string& name) {
  if (IsDamage(error)) throw DamagedHistory(DamagedMessage(name));
  switch (error.PrimaryCode()) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      throw HistoryFailure(LockedMessage(name));
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_CANTOPEN:
      throw UnwritableHistory(ReadOnlyMessage(name), false);
    case SQLITE_FULL:
      throw UnwritableHistory(DiskFullMessage(name), true);
    case SQLITE_IOERR:
      if (OneOf(error.SystemError(), kReadOnlyErrors))
        throw UnwritableHistory(ReadOnlyMessage(name), false);
      if (OneOf(error.SystemError(), kDiskFullErrors) || IsFailedWrite(error.Code()))
        throw UnwritableHistory(DiskFullMessage(name), true);
      throw HistoryFailure(UnusableMessage(name));
    default:
      throw HistoryFailure(UnusableMessage(name));
  }
}

}  // namespace tessaly
