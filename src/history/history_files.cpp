/*
 * Compares the files on disk with three flags taken once at construction, and deletes only files
 * whose flag is false.
 */
#include "history/history_files.h"

#include <filesystem>
#include <system_error>

#include "base/utf8_path.h"

namespace tessaly {

namespace {

namespace fs = std::filesystem;

bool Exists(const std::string& fileName) {
  std::error_code error;
  return fs::exists(PathFromUtf8(fileName), error);
}

bool EmptyOrMissing(const std::string& fileName) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(PathFromUtf8(fileName), error);
  // A missing file sets the error, and size is then the type's largest value, so the size alone
  // would not show it as missing.
  return error || size == 0;
}

void Remove(const std::string& fileName) {
  std::error_code ignored;  // a file that cannot be removed is left: nothing else can be done
  fs::remove(PathFromUtf8(fileName), ignored);
}

}  // namespace

HistoryFiles::HistoryFiles(std::string fileName)
    : fileName_(std::move(fileName)),
      foundFile_(Exists(fileName_)),
      foundLog_(Exists(fileName_ + "-wal")),
      foundIndex_(Exists(fileName_ + "-shm")) {}

void HistoryFiles::RemoveMade(bool nothingKept) const {
  const std::string log = fileName_ + "-wal";
  const std::string index = fileName_ + "-shm";
  // Where the database was there before, nothingKept alone does not remove a new log: it must also
  // be empty.
  const bool removeLog = !foundLog_ && ((nothingKept && !foundFile_) || EmptyOrMissing(log));
  if (removeLog) Remove(log);
  // An index serves only beside a log, so it goes when the log goes or is absent.
  if (!foundIndex_ && (removeLog || !Exists(log))) Remove(index);
  if (nothingKept && !foundFile_) Remove(fileName_);
}

}  // namespace tessaly
