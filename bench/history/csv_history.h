// The plain alternative to the price history that its benchmarks measure it against: a CSV file
// of "time;key;value" lines, read with the standard library.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "history/price_history.h"

namespace tessaly::bench {

std::string CsvLine(std::int64_t time, const std::string& key, std::int32_t value);

// What the CSV peer does for a query: every line read, split and kept when its key is asked for.
std::vector<PriceChange> CsvChangesOf(const std::string& file, const std::set<std::string>& keys);

}  // namespace tessaly::bench
