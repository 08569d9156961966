#include "calc/price_history_points.h"

#include <algorithm>
#include <array>
#include <utility>

#include "calc/plan_prices.h"

namespace tessaly {
namespace {

enum class Role { SellingPrice, Crystal, Ore, Rope };
constexpr std::size_t kRoles = 4;

// The role of a key among the recipe's, none for a change of another price.
std::optional<Role> RoleOf(const RecipePriceKeys& keys, const std::string& key) {
  if (key.empty()) return std::nullopt;
  if (key == keys.SellingPrice) return Role::SellingPrice;
  if (key == keys.Crystal) return Role::Crystal;
  if (key == keys.Ore) return Role::Ore;
  if (key == keys.Rope) return Role::Rope;
  return std::nullopt;
}

void Put(RecipePrices& prices, Role role, std::int32_t value) {
  switch (role) {
    case Role::SellingPrice:
      prices.SellingPrice = value;
      return;
    case Role::Crystal:
      prices.Crystal = value;
      return;
    case Role::Ore:
      prices.Ore = value;
      return;
    case Role::Rope:
      prices.Rope = value;
      return;
  }
}

// The prices before the first moment: each recorded price at its first value, the others today's.
RecipePrices FirstPrices(RecipePrices today, const RecipePriceKeys& keys,
                         const std::vector<PriceChange>& changes) {
  std::array<bool, kRoles> seen{};
  for (const PriceChange& change : changes) {
    const std::optional<Role> role = RoleOf(keys, change.Key);
    if (!role || seen[static_cast<std::size_t>(*role)]) continue;
    seen[static_cast<std::size_t>(*role)] = true;
    Put(today, *role, change.Value);
  }
  return today;
}

// The entries with the prices of one moment in the recipe's places.
CalcEntries EntriesAt(const CalcEntries& entries, const TRecipe& recipe,
                      const RecipePrices& prices) {
  return WithPiecePrices(entries, recipe, {prices.Crystal, prices.Ore, prices.Rope});
}

bool operator==(const RecipePrices& one, const RecipePrices& other) {
  return one.SellingPrice == other.SellingPrice && one.Crystal == other.Crystal &&
         one.Ore == other.Ore && one.Rope == other.Rope;
}

HistoryPoint PointAt(std::int64_t time, std::size_t recipeIndex, const TRecipe& recipe,
                     const CalcEntries& entries, const RecipePrices& prices, MarketFee fee) {
  HistoryPoint point;
  point.Time = time;
  point.Prices = prices;
  point.Figures = ComputeOverviewRow(recipeIndex, recipe, EntriesAt(entries, recipe, prices),
                                     prices.SellingPrice, fee);
  return point;
}

}  // namespace

RecipePrices PricesOf(const TRecipe& recipe, const CalcEntries& entries,
                      std::optional<std::int32_t> sellingPrice) {
  const PiecePrices pieces = PiecePricesFor(recipe, entries);
  RecipePrices prices;
  prices.SellingPrice = sellingPrice;
  prices.Crystal = pieces.Crystal;
  prices.Ore = pieces.Ore;
  prices.Rope = pieces.Rope;
  return prices;
}

std::vector<HistoryPoint> ComputeHistoryPoints(std::size_t recipeIndex, const TRecipe& recipe,
                                               const CalcEntries& entries,
                                               std::optional<std::int32_t> sellingPrice,
                                               const RecipePriceKeys& keys,
                                               const std::vector<PriceChange>& changes,
                                               MarketFee fee, std::int64_t shownFrom) {
  RecipePrices inForce = FirstPrices(PricesOf(recipe, entries, sellingPrice), keys, changes);
  std::vector<HistoryPoint> points;
  // The latest moment before `shownFrom`, its figures worked out once it is known to be the last.
  std::optional<std::pair<std::int64_t, RecipePrices>> before;
  const auto addBefore = [&] {
    if (before)
      points.push_back(PointAt(before->first, recipeIndex, recipe, entries, before->second, fee));
    before.reset();
  };
  for (std::size_t next = 0; next < changes.size();) {
    // The changes of one moment make one point.
    const std::int64_t time = changes[next].Time;
    bool moved = false;
    for (; next < changes.size() && changes[next].Time == time; ++next) {
      const std::optional<Role> role = RoleOf(keys, changes[next].Key);
      if (!role) continue;
      Put(inForce, *role, changes[next].Value);
      moved = true;
    }
    if (!moved) continue;
    if (time < shownFrom) {
      before.emplace(time, inForce);
      continue;
    }
    if (time > shownFrom) addBefore();
    before.reset();
    points.push_back(PointAt(time, recipeIndex, recipe, entries, inForce, fee));
  }
  addBefore();
  return points;
}

void AddPointOfNow(std::vector<HistoryPoint>& points, std::size_t recipeIndex,
                   const TRecipe& recipe, const CalcEntries& entries,
                   std::optional<std::int32_t> sellingPrice, std::int64_t now, MarketFee fee) {
  if (points.empty()) return;
  const RecipePrices inForce = PricesOf(recipe, entries, sellingPrice);
  if (inForce == points.back().Prices) return;
  // A point recorded ahead of this clock stays before the one of now.
  points.push_back(
      PointAt(std::max(now, points.back().Time), recipeIndex, recipe, entries, inForce, fee));
  points.back().Recorded = false;
}

}  // namespace tessaly
