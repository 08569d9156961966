// The price history at 100,000 recorded events, far more than years of daily prices, each figure
// beside the plain alternative of a CSV file ("time;key;value" lines): recording one event beside
// appending its line with fsync, the file's size beside the CSV text, and the changes of one
// recipe's prices beside reading them from the CSV file with the standard library. Then at
// 1,000,000 events, the opening and one recipe's changes beside a history of one event.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "csv_history.h"
#include "history/price_history.h"

namespace tessaly::bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kEvents = 100000;
constexpr int kTimedRuns = 200;
constexpr std::int64_t kStart = 1767225600;  // 2026-01-01, a minute between events

// The main window's 13 prices and 27 selling prices: 40 keys, each event changing one of them.
std::vector<std::string> Keys() {
  std::vector<std::string> keys = {"prices/soul_ore", "prices/spirit_ore", "prices/travel"};
  for (const char* grade : {"d", "c", "b", "a", "s"}) {
    keys.push_back(std::string("prices/crystal/") + grade);
    keys.push_back(std::string("prices/rope_of_magic/") + grade);
  }
  for (int shot = 0; keys.size() < 40; ++shot)
    keys.push_back("prices/shot_" + std::to_string(shot) + "/c");
  return keys;
}

double MedianSeconds(int runs, const std::function<void(int)>& work) {
  std::vector<double> seconds;
  for (int run = 0; run < runs; ++run) {
    const auto start = Clock::now();
    work(run);
    seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
  }
  std::nth_element(seconds.begin(), seconds.begin() + runs / 2, seconds.end());
  return seconds[runs / 2];
}

void Print(const char* what, const char* key, double value, const char* unit) {
  std::printf("%-52s %12.3f %s\n", what, value, unit);
  std::printf("figure history.%s %.3f\n", key, value);
}

void Run(const fs::path& folder) {
  const std::vector<std::string> keys = Keys();
  const std::string historyFile = (folder / "history.sqlite").string();
  const std::string csvFile = (folder / "history.csv").string();
  std::vector<std::int32_t> values(keys.size(), 1000);
  {
    PriceHistory history(historyFile);
    std::ofstream csv(csvFile, std::ios::binary);
    for (int event = 0; event < kEvents; ++event) {
      const std::size_t key = event % keys.size();
      values[key] += event % 2 == 0 ? 7 : -3;
      history.Record({{keys[key], values[key]}}, kStart + event * 60);
      csv << CsvLine(kStart + event * 60, keys[key], values[key]);
    }
  }
  // Closed: the WAL is checkpointed into the file and removed, as at the end of a run.
  const double historyBytes = static_cast<double>(fs::file_size(historyFile));
  const double csvBytes = static_cast<double>(fs::file_size(csvFile));
  Print("file size, 100,000 events", "file_mb", historyBytes / 1e6, "MB");
  Print("the same changes as CSV text", "csv_mb", csvBytes / 1e6, "MB");

  // The main window's 13 prices saved at close, one of them changed.
  PriceHistory history(historyFile);
  std::vector<PriceValue> event;
  for (std::size_t key = 0; key < 13; ++key) event.push_back({keys[key], values[key]});
  const double record = MedianSeconds(kTimedRuns, [&](int run) {
    event[run % 13].Value += 1;
    history.Record(event, kStart + (kEvents + run) * 60);
  });
  Print("recording one event of 13 prices", "record_us", record * 1e6, "us");
  const int csv = open(csvFile.c_str(), O_WRONLY | O_APPEND);
  const double append = MedianSeconds(kTimedRuns, [&](int run) {
    const std::string line = CsvLine(kStart + run, keys[run % 13], run);
    if (write(csv, line.data(), line.size()) < 0 || fsync(csv) != 0) std::perror("csv");
  });
  close(csv);
  Print("appending its line to a CSV file with fsync", "csv_append_us", append * 1e6, "us");

  // One recipe: its selling price, its grade's crystal and rope, the ores and the travel.
  const std::vector<std::string> recipe = {keys[0], keys[1], keys[2], keys[5], keys[6], keys[20]};
  std::size_t rows = 0;
  const double query = MedianSeconds(20, [&](int) { rows = history.ChangesOf(recipe).size(); });
  const std::set<std::string> recipeKeys(recipe.begin(), recipe.end());
  std::size_t csvRows = 0;
  const double csvQuery =
      MedianSeconds(20, [&](int) { csvRows = CsvChangesOf(csvFile, recipeKeys).size(); });
  std::printf("(one recipe's changes: %zu rows from the history, %zu from the CSV file)\n", rows,
              csvRows);
  Print("one recipe's changes (6 keys)", "query_ms", query * 1e3, "ms");
  Print("the same rows read from the CSV file", "csv_query_ms", csvQuery * 1e3, "ms");
}

// The main window's 13 prices of one event.
std::vector<PriceValue> PricesOfAnEvent(const std::vector<std::string>& keys, int event) {
  std::vector<PriceValue> prices;
  for (std::size_t key = 0; key < 13; ++key)
    prices.push_back({keys[key], static_cast<std::int32_t>(1000 + event % 7 + key)});
  return prices;
}

// At 1,000,000 events, the history's share of the start (opening the file) and of the history
// window (one recipe's changes), each beside the same on a history that holds one event.
void RunMillion(const fs::path& folder) {
  constexpr int kMillion = 1000000;
  const std::vector<std::string> keys = Keys();
  const std::string large = (folder / "million.sqlite").string();
  const std::string small = (folder / "one-event.sqlite").string();
  {
    PriceHistory history(large);
    std::vector<std::int32_t> values(keys.size(), 1000);
    for (int event = 0; event < kMillion; ++event) {
      const std::size_t key = event % keys.size();
      values[key] += event % 2 == 0 ? 7 : -3;
      history.Record({{keys[key], values[key]}}, kStart + event * 60);
    }
  }
  PriceHistory(small).Record(PricesOfAnEvent(keys, 0), kStart);
  Print("file size, 1,000,000 events", "million_file_mb",
        static_cast<double>(fs::file_size(large)) / 1e6, "MB");

  // With `unclean`, each opening finds the WAL that a run killed before its end leaves, and then
  // checks the whole file.
  const auto opening = [](const std::string& file, bool unclean) {
    return MedianSeconds(11,
                         [&](int) {
                           if (unclean) std::ofstream(file + "-wal", std::ios::binary).flush();
                           PriceHistory history(file);
                         }) *
           1e3;
  };
  Print("opening the history, 1,000,000 events", "million_open_ms", opening(large, false), "ms");
  Print("opening a history of one event", "one_event_open_ms", opening(small, false), "ms");
  Print("opening after an unclean end, 1,000,000 events", "million_unclean_open_ms",
        opening(large, true), "ms");

  const std::vector<std::string> recipe = {keys[0], keys[1], keys[2], keys[5], keys[6], keys[20]};
  const auto reading = [&recipe](const std::string& file, std::size_t& rows) {
    PriceHistory history(file);
    return MedianSeconds(11, [&](int) { rows = history.ChangesOf(recipe).size(); }) * 1e3;
  };
  std::size_t rows = 0;
  const double largeRead = reading(large, rows);
  std::printf("(one recipe's changes at 1,000,000 events: %zu rows)\n", rows);
  Print("one recipe's changes (6 keys), 1,000,000 events", "million_query_ms", largeRead, "ms");
  Print("one recipe's changes, a history of one event", "one_event_query_ms", reading(small, rows),
        "ms");
}

}  // namespace
}  // namespace tessaly::bench

int main() {
  const auto folder = std::filesystem::temp_directory_path() /
                      ("tessaly-history-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  tessaly::bench::Run(folder);
  tessaly::bench::RunMillion(folder);
  if (!std::getenv("KEEP")) std::filesystem::remove_all(folder);
}
