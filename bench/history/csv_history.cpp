/*
 * Writes and reads back one price change per text line; the reader splits at the first two
 * semicolons, so a key must not contain one.
 */
#include "csv_history.h"

#include <fstream>
#include <utility>

namespace tessaly::bench {

std::string CsvLine(std::int64_t time, const std::string& key, std::int32_t value) {
  return std::to_string(time) + ";" + key + ";" + std::to_string(value) + "\n";
}

std::vector<PriceChange> CsvChangesOf(const std::string& file, const std::set<std::string>& keys) {
  std::vector<PriceChange> changes;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    const auto first = line.find(';');
    const auto second = line.find(';', first + 1);
    // For "60;prices/travel;7", first is 2 and second 16, so the key is the 13 characters from
    // position 3.
    std::string key = line.substr(first + 1, second - first - 1);
    // Skipped before the numbers are parsed, so unwanted lines cost only the split.
    if (keys.count(key) == 0) continue;
    changes.push_back({std::stoll(line.substr(0, first)), std::move(key),
                       static_cast<std::int32_t>(std::stol(line.substr(second + 1)))});
  }
  // In file order, not sorted by time; empty if the file cannot be opened.
  return changes;
}

}  // namespace tessaly::bench
