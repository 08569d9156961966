// A price as the player set it and as the price history keeps its changes: what the history
// stores and the figures over time are worked out from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tessaly {

// A price as it takes effect: where config.xml keeps it, and its value in а.
struct PriceValue {
  std::string Key;
  std::int32_t Value = 0;
};

// One recorded change of a price.
struct PriceChange {
  std::int64_t Time = 0;  // UTC, seconds since 1970-01-01
  std::string Key;
  std::int32_t Value = 0;
};

// One recorded change of one of the prices asked for, named by its place among them: a long
// history is read without a copy of its key's text in every change.
struct AskedPriceChange {
  std::int64_t Time = 0;  // UTC, seconds since 1970-01-01
  std::size_t Key = 0;    // an index in the keys asked for
  std::int32_t Value = 0;
};

}  // namespace tessaly
