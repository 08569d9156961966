// An entry the player marks as a mistake (a slip, a price undone at once) taken out of the price
// history, and what it takes to put it back while the player may still change their mind.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tessaly {

// The changes taken out of one moment, each with the rows it lived in, so that a restore puts
// it back in its place and order.
struct RemovedEntry {
  struct Change {
    std::int64_t Id = 0;     // its place in the order of recording
    std::int64_t Event = 0;  // the event it belonged to
    std::string Key;
    std::int32_t Value = 0;
  };
  std::int64_t Time = 0;  // of the moment, UTC seconds
  std::vector<Change> Changes;

  bool Empty() const { return Changes.empty(); }
};

}  // namespace tessaly
