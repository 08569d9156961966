// The history of the prices the player set, kept in history.sqlite beside config.xml. Only
// changes are kept: a chart of a price needs the moments it moved, not every save that left it
// alone. The store does not interpret keys; src/data owns where each price lives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/failure.h"
#include "history/history_files.h"
#include "records/price_changes.h"

namespace tessaly {

// A history file that cannot serve: its own type, so that a caller can go on without history
// while every other Failure still ends the operation it broke.
class HistoryFailure : public Failure {
 public:
  using Failure::Failure;
};

class HistoryDatabase;
struct RemovedEntry;

enum class HistoryAccess {
  ReadWrite,
  // For a file that can be read and not written (a read-only file, folder or disk, a full
  // disk): shown as it is, nothing recorded.
  ReadOnly,
};

// history.sqlite: every price the player set, when it differed from the last one recorded.
class PriceHistory {
 public:
  // Opens the file; to write, creating it with the current schema or migrating an older one.
  // Throws HistoryFailure (a Failure whose message is Russian, Windows-1251) when it cannot,
  // having removed what it made.
  explicit PriceHistory(const std::string& fileName,
                        HistoryAccess access = HistoryAccess::ReadWrite);
  // Closes the file. After a failed write, or read only, what the history made and holds nothing
  // goes with it.
  ~PriceHistory();
  PriceHistory(const PriceHistory&) = delete;
  PriceHistory& operator=(const PriceHistory&) = delete;

  // False for a history opened read-only: Record records nothing.
  bool Writable() const;
  // One event, in one transaction: each price whose value differs from the latest recorded
  // value of its key (or that has none) is recorded at `time`. Returns how many were recorded.
  // Throws HistoryFailure when the file cannot be written.
  std::size_t Record(const std::vector<PriceValue>& prices, std::int64_t time);
  // No price recorded yet.
  bool Empty() const;
  // The recorded changes of these keys, oldest first (by time, then in the order recorded).
  std::vector<PriceChange> ChangesOf(const std::vector<std::string>& keys) const;
  // The same, each change naming its key by its index in `keys`: a long history is read without
  // a copy of a key's text in every change.
  std::vector<AskedPriceChange> AskedChangesOf(const std::vector<std::string>& keys) const;

  // Takes the changes of these keys recorded at `time` out of the history, with the events they
  // leave empty, in one transaction (history_removal.h). Throws HistoryFailure when the file
  // cannot be written.
  RemovedEntry Remove(std::int64_t time, const std::vector<std::string>& keys);
  // Puts removed changes back where they were. Throws HistoryFailure.
  void Restore(const RemovedEntry& entry);

 private:
  // Throws the HistoryFailure that `error` means. A damaged page met in use leaves the WAL
  // behind at the close, so that the next start checks the whole file and sets it aside.
  [[noreturn]] void Fail(const class SqliteError& error) const;

  HistoryFiles files_;
  std::unique_ptr<HistoryDatabase> database_;
  bool recorded_ = false;
  mutable bool writeFailed_ = false;
  mutable bool damaged_ = false;
};

}  // namespace tessaly
