// The history file and SQLite's side files beside it ("-wal", "-shm"), as an opening found them:
// a history that cannot be written takes away what it made and nothing else, so that it never
// keeps room the prices need, nor leaves files beside a file it could not use.
#pragma once

#include <string>

namespace tessaly {

class HistoryFiles {
 public:
  // Notes which of the files exist now, before SQLite opens any.
  explicit HistoryFiles(std::string fileName);

  const std::string& FileName() const { return fileName_; }
  // A WAL left from before: the last run did not end cleanly, or another program has the file
  // open.
  bool FoundLog() const { return foundLog_; }

  // Once the connection is closed. Every file this opening made goes when `nothingKept` (the
  // history was new and holds nothing recorded); otherwise a WAL it made that holds nothing
  // goes with its index. A WAL that holds events is kept: the file without it may be torn.
  void RemoveMade(bool nothingKept) const;

 private:
  std::string fileName_;
  bool foundFile_;
  bool foundLog_;
  bool foundIndex_;
};

}  // namespace tessaly
