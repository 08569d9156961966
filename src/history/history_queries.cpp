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
  AskedPriceChange Change;
  std::int64_t Id;
};

bool Earlier(const Row& a, const Row& b) {
  return std::tie(a.Change.Time, a.Id) < std::tie(b.Change.Time, b.Id);
}

// One key's rows, in the order recorded, after the rows of the keys before it.
void ReadKey(SqliteStatement& statement, const std::string& key, std::size_t index,
             std::vector<Row>& rows) {
  SqliteQuery query(statement);
  query.Bind(1, key);
  while (query.Step()) {
    rows.push_back(
        {{query.Integer(1), index, static_cast<std::int32_t>(query.Integer(2))}, query.Integer(0)});
  }
}

}  // namespace

bool PriceHistory::Empty() const {
  try {
    return SingleInteger(database_->Connection, "SELECT EXISTS (SELECT 1 FROM price_change)") == 0;
  } catch (const SqliteError& error) {
    Fail(error);
  }
}

// Each key is read on its own and the rows ordered here: SQLite would sort the rows of all keys
// in a temporary table, which at a million events costs more than the reading itself. A key's
// rows come in the order recorded, which is also the order of time unless the clock went back,
// so the keys' runs are merged, and sorted only when one of them is out of time's order.
std::vector<AskedPriceChange> PriceHistory::AskedChangesOf(
    const std::vector<std::string>& keys) const {
  std::vector<Row> rows;
  bool inOrder = true;
  try {
    SqliteStatement statement(database_->Connection, kChangesOfKey);
    for (std::size_t key = 0; key < keys.size(); ++key) {
      const std::size_t begin = rows.size();
      ReadKey(statement, keys[key], key, rows);
      inOrder = inOrder && std::is_sorted(rows.begin() + static_cast<std::ptrdiff_t>(begin),
                                          rows.end(), Earlier);
      if (inOrder && begin > 0)
        std::inplace_merge(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(begin),
                           rows.end(), Earlier);
    }
  } catch (const SqliteError& error) {
    Fail(error);
  }
  if (!inOrder) std::sort(rows.begin(), rows.end(), Earlier);
  std::vector<AskedPriceChange> changes;
  changes.reserve(rows.size());
  for (const Row& row : rows) changes.push_back(row.Change);
  return changes;
}

std::vector<PriceChange> PriceHistory::ChangesOf(const std::vector<std::string>& keys) const {
  std::vector<PriceChange> changes;
  for (const AskedPriceChange& change : AskedChangesOf(keys))
    changes.push_back({change.Time, keys[change.Key], change.Value});
  return changes;
}

}  // namespace tessaly
