#include "history/history_opening.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "base/local_time.h"
#include "base/utf8_path.h"
#include "history/history_errors.h"
#include "history/history_messages.h"

namespace tessaly {

namespace {

namespace fs = std::filesystem;

// SQLite's companions of a WAL database; the WAL may hold the latest events, so it goes aside
// with its file (and the index with it, so SQLite can open the pair as it was).
constexpr const char* kCompanions[] = {"-wal", "-shm"};

bool Exists(const std::string& fileName) {
  std::error_code error;
  return fs::exists(PathFromUtf8(fileName), error);
}

// "history.sqlite.broken-20240131-142502", in local time as the player's clock shows it; a
// counter is added rather than ever replacing an earlier one set aside in the same second.
std::string AsideName(const std::string& fileName) {
  const std::time_t now = std::time(nullptr);
  const std::tm local = LocalTime(now);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = fileName + ".broken-" + stamp;
  std::string name = base;
  for (int copy = 2; Exists(name) || Exists(name + "-wal"); ++copy)
    name = base + "-" + std::to_string(copy);
  return name;
}

// False when the file could not be moved; a companion left behind is moved no further, so
// the file is never begun anew over the old WAL.
bool SetAside(const std::string& fileName, const std::string& asideName) {
  std::error_code error;
  fs::rename(PathFromUtf8(fileName), PathFromUtf8(asideName), error);
  if (error) return false;
  for (const char* companion : kCompanions) {
    if (!Exists(fileName + companion)) continue;
    fs::rename(PathFromUtf8(fileName + companion), PathFromUtf8(asideName + companion), error);
    if (error) return false;
  }
  return true;
}

OpenedHistory Opened(const std::string& fileName, std::string message) {
  try {
    return {std::make_unique<PriceHistory>(fileName), std::move(message)};
  } catch (const HistoryFailure& failure) {
    return {nullptr, failure.what()};
  }
}

// A file that cannot be written is still shown, when it can be read.
OpenedHistory ReadOnly(const std::string& fileName, const UnwritableHistory& unwritable) {
  if (!Exists(fileName)) return {nullptr, NoneMadeMessage(unwritable.DiskFull)};
  try {
    return {std::make_unique<PriceHistory>(fileName, HistoryAccess::ReadOnly),
            ShownReadOnlyMessage(HistoryFileName(fileName), unwritable.DiskFull)};
  } catch (const HistoryFailure&) {
    return {nullptr, unwritable.what()};
  }
}

}  // namespace

OpenedHistory OpenPriceHistory(const std::string& fileName) {
  try {
    return {std::make_unique<PriceHistory>(fileName), {}};
  } catch (const DamagedHistory&) {
    const std::string name = HistoryFileName(fileName);
    const std::string asideName = AsideName(fileName);
    if (!SetAside(fileName, asideName)) return {nullptr, NotSetAsideMessage(name)};
    return Opened(fileName, SetAsideMessage(name, HistoryFileName(asideName)));
  } catch (const UnwritableHistory& unwritable) {
    return ReadOnly(fileName, unwritable);
  } catch (const HistoryFailure& failure) {
    return {nullptr, failure.what()};
  }
}

}  // namespace tessaly
