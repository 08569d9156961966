// How a run begins its history: the file opened, or a damaged one set aside and a new one begun,
// or a file that cannot be written opened to be read, or no history at all for the run, each
// with one message saying so. The history never stands between the player and their prices, so
// nothing here throws and config.xml is never touched.
#pragma once

#include <memory>
#include <string>

#include "history/price_history.h"

namespace tessaly {

struct OpenedHistory {
  // Null when the run goes on without history (a locked or unusable file, or none where none
  // can be made). A file that can be read and not written is opened read-only (its Writable()
  // is false): the charts show what it holds, with the prices in force as their last point.
  std::unique_ptr<PriceHistory> History;
  // Russian, Windows-1251, to be shown once; empty when the file opened as it was.
  std::string Message;
};

// Opens `fileName` (history.sqlite in the working folder). A damaged file is renamed to
// "<fileName>.broken-<local date>-<time>" beside it, with its WAL files, never deleted.
OpenedHistory OpenPriceHistory(const std::string& fileName);

}  // namespace tessaly
