#include "history/history_database.h"
#include "history/history_errors.h"
#include "history/price_history.h"

namespace tessaly {

namespace {

// "... IN (?, ?, ?)": one parameter per key, as few as a recipe has.
std::string ChangesQuery(std::size_t keyCount) {
  std::string places;
  for (std::size_t key = 0; key < keyCount; ++key) places += key == 0 ? "?" : ", ?";
  return "SELECT event.time, price_key.key, price_change.value FROM price_change "
         "JOIN event ON event.id = price_change.event "
         "JOIN price_key ON price_key.id = price_change.price_key "
         "WHERE price_key.key IN (" +
         places + ") ORDER BY event.time, price_change.id";
}

}  // namespace

bool PriceHistory::Empty() const {
  try {
    SqliteStatement any(database_->Connection, "SELECT EXISTS (SELECT 1 FROM price_change)");
    any.Step();
    return any.Integer(0) == 0;
  } catch (const SqliteError& error) {
    ThrowHistoryFailure(error, database_->Name);
  }
}

std::vector<PriceChange> PriceHistory::ChangesOf(const std::vector<std::string>& keys) const {
  std::vector<PriceChange> changes;
  if (keys.empty()) return changes;
  try {
    SqliteStatement query(database_->Connection, ChangesQuery(keys.size()).c_str());
    for (std::size_t key = 0; key < keys.size(); ++key)
      query.Bind(static_cast<int>(key + 1), keys[key]);
    while (query.Step())
      changes.push_back(
          {query.Integer(0), query.Text(1), static_cast<std::int32_t>(query.Integer(2))});
  } catch (const SqliteError& error) {
    ThrowHistoryFailure(error, database_->Name);
  }
  return changes;
}

}  // namespace tessaly
