#include <algorithm>
#include <tuple>

#include "history/history_database.h"
#include "history/history_errors.h"
#include "history/price_history.h"

namespace tessaly {

namespace {

// One key's changes in the order recorded, read from the index by key alone.
constexpr const char* kChangesOfKey =
    "SELECT price_change.id, price_change.time, price_change.value FROM price_change "
    "JOIN price_key ON price_key.id = price_change.price_key "
    "WHERE price_key.key = ? ORDER BY price_change.id";

struct Row {
  std::int64_t time;
  std::int64_t id;
  std::size_t key;
  std::int32_t value;
};

}  // namespace

bool PriceHistory::Empty() const {
  try {
    return SingleInteger(database_->Connection, "SELECT EXISTS (SELECT 1 FROM price_change)") == 0;
  } catch (const SqliteError& error) {
    Fail(error);
  }
}

// Each key is read on its own and the rows sorted here: SQLite would sort the rows of all keys
// in a temporary table, which at a million events costs more than the reading itself.
std::vector<PriceChange> PriceHistory::ChangesOf(const std::vector<std::string>& keys) const {
  std::vector<Row> rows;
  try {
    SqliteStatement statement(database_->Connection, kChangesOfKey);
    for (std::size_t key = 0; key < keys.size(); ++key) {
      SqliteQuery query(statement);
      query.Bind(1, keys[key]);
      while (query.Step())
        rows.push_back(
            {query.Integer(1), query.Integer(0), key, static_cast<std::int32_t>(query.Integer(2))});
    }
  } catch (const SqliteError& error) {
    Fail(error);
  }
  std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
    return std::tie(a.time, a.id) < std::tie(b.time, b.id);
  });
  std::vector<PriceChange> changes;
  changes.reserve(rows.size());
  for (const Row& row : rows) changes.push_back({row.time, keys[row.key], row.value});
  return changes;
}

}  // namespace tessaly
