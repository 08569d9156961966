/*
 * Replays a recipe's price changes in order of time and works out the overview's figures at each
 * moment that touched one of its prices. VisitPoints does the replay for both kinds of change:
 * ComputeHistoryPoints gathers its points in a vector, while VisitHistoryPoints passes them
 * straight on. The caller supplies how a change maps to a role, and the running prices start from
 * FirstPrices. PointOfNow and AddPointOfNow then compare the last point with today's entries.
 */
#include "calc/price_history_points.h"

#include <algorithm>
#include <array>
#include <utility>

#include "calc/plan_prices.h"

namespace tessaly {
namespace {

// The values index the `seen` array in FirstPrices, so they must run from 0 without gaps and
// kRoles must equal their count.
enum class Role { SellingPrice, Crystal, Ore, Rope };
constexpr std::size_t kRoles = 4;

// The role of a key among the recipe's, none for a change of another price.
std::optional<Role> RoleOf(const RecipePriceKeys& keys, const std::string& key) {
  // Without this check an empty key would take the role of any recipe key that is itself empty.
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
// `roleOf` gives the role of a change among the recipe's prices, none for another price's.
template <class Change, class RoleOfChange>
RecipePrices FirstPrices(RecipePrices today, const std::vector<Change>& changes,
                         const RoleOfChange& roleOf) {
  std::array<bool, kRoles> seen{};
  std::size_t unseen = kRoles;
  for (const Change& change : changes) {
    const std::optional<Role> role = roleOf(change);
    // Only the first change of a role counts here. With a crystal price of 9 today and recorded
    // values 5 and then 7, the replay starts from 5; a rope price with no record keeps today's
    // value.
    if (!role || seen[static_cast<std::size_t>(*role)]) continue;
    seen[static_cast<std::size_t>(*role)] = true;
    Put(today, *role, change.Value);
    // A long history need not be read to its end once every price has its first value.
    if (--unseen == 0) break;
  }
  return today;
}

// The entries with the prices of one moment in the recipe's places.
CalcEntries EntriesAt(const CalcEntries& entries, const TRecipe& recipe,
                      const RecipePrices& prices) {
  // The selling price is left out because WithPiecePrices has no place for it; PointAt hands it to
  // ComputeOverviewRow by itself.
  return WithPiecePrices(entries, recipe, {prices.Crystal, prices.Ore, prices.Rope});
}

// A missing selling price equals only another missing one, so it differs from a price of 0.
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

// Relies on `changes` being sorted by time: the inner loop joins only neighbours of equal time,
// and `before` holds the latest early moment only if later changes come later. `inForce` carries
// the prices from one moment to the next, so the changes before `shownFrom` must be applied too,
// even where they give no point.
template <class Change, class RoleOfChange>
void VisitPoints(std::size_t recipeIndex, const TRecipe& recipe, const CalcEntries& entries,
                 std::optional<std::int32_t> sellingPrice, const std::vector<Change>& changes,
                 const RoleOfChange& roleOf, MarketFee fee, std::int64_t shownFrom,
                 const HistoryPointVisitor& visit) {
  RecipePrices inForce = FirstPrices(PricesOf(recipe, entries, sellingPrice), changes, roleOf);
  // The latest moment before `shownFrom`, its figures worked out once it is known to be the last.
  std::optional<std::pair<std::int64_t, RecipePrices>> before;
  // Clearing `before` makes a second call do nothing, so the early point is visited at most once.
  const auto visitBefore = [&] {
    if (before) visit(PointAt(before->first, recipeIndex, recipe, entries, before->second, fee));
    before.reset();
  };
  for (std::size_t next = 0; next < changes.size();) {
    // The changes of one moment make one point.
    const std::int64_t time = changes[next].Time;
    bool moved = false;
    for (; next < changes.size() && changes[next].Time == time; ++next) {
      const std::optional<Role> role = roleOf(changes[next]);
      if (!role) continue;
      Put(inForce, *role, changes[next].Value);
      moved = true;
    }
    // A moment that changed only other prices makes no point. One that recorded the same value
    // again still does, since `moved` tells of a record and not of a difference.
    if (!moved) continue;
    if (time < shownFrom) {
      // Replaces the earlier moment held here, with a copy of the prices, as `inForce` goes on
      // changing.
      before.emplace(time, inForce);
      continue;
    }
    // With `shownFrom` at 100 and moments at 40, 80 and 120, the visits are 80 and 120. A moment
    // at exactly 100 gives the start of the window itself, so the one at 80 is dropped by the
    // reset below.
    if (time > shownFrom) visitBefore();
    before.reset();
    visit(PointAt(time, recipeIndex, recipe, entries, inForce, fee));
  }
  // When each point lies before `shownFrom`, the loop has visited none, and this gives the last of
  // them.
  visitBefore();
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
  std::vector<HistoryPoint> points;
  VisitPoints(
      recipeIndex, recipe, entries, sellingPrice, changes,
      [&keys](const PriceChange& change) { return RoleOf(keys, change.Key); }, fee, shownFrom,
      [&points](const HistoryPoint& point) { points.push_back(point); });
  return points;
}

void VisitHistoryPoints(std::size_t recipeIndex, const TRecipe& recipe, const CalcEntries& entries,
                        std::optional<std::int32_t> sellingPrice, const RecipePriceKeys& keys,
                        const std::vector<std::string>& asked,
                        const std::vector<AskedPriceChange>& changes, MarketFee fee,
                        std::int64_t shownFrom, const HistoryPointVisitor& visit) {
  // Each key's role found once, not at each of its changes.
  std::vector<std::optional<Role>> roles;
  // The roles stand in the order of `asked`, because a change names its key by the index there.
  roles.reserve(asked.size());
  for (const std::string& key : asked) roles.push_back(RoleOf(keys, key));
  VisitPoints(
      recipeIndex, recipe, entries, sellingPrice, changes,
      [&roles](const AskedPriceChange& change) {
        // An index past the end of `asked` counts as another price's change and is passed over.
        return change.Key < roles.size() ? roles[change.Key] : std::nullopt;
      },
      fee, shownFrom, visit);
}

std::optional<HistoryPoint> PointOfNow(std::int64_t lastTime, const RecipePrices& lastPrices,
                                       std::size_t recipeIndex, const TRecipe& recipe,
                                       const CalcEntries& entries,
                                       std::optional<std::int32_t> sellingPrice, std::int64_t now,
                                       MarketFee fee) {
  const RecipePrices inForce = PricesOf(recipe, entries, sellingPrice);
  // Compares prices alone: a change of the fee, the amount or the packing adds no point.
  if (inForce == lastPrices) return std::nullopt;
  // A point recorded ahead of this clock stays before the one of now.
  HistoryPoint point = PointAt(std::max(now, lastTime), recipeIndex, recipe, entries, inForce, fee);
  // PointAt leaves the flag true, as it serves the recorded moments as well.
  point.Recorded = false;
  return point;
}

void AddPointOfNow(std::vector<HistoryPoint>& points, std::size_t recipeIndex,
                   const TRecipe& recipe, const CalcEntries& entries,
                   std::optional<std::int32_t> sellingPrice, std::int64_t now, MarketFee fee) {
  // Also guards the calls of back() below, which need at least one point.
  if (points.empty()) return;
  std::optional<HistoryPoint> point =
      PointOfNow(points.back().Time, points.back().Prices, recipeIndex, recipe, entries,
                 sellingPrice, now, fee);
  if (point) points.push_back(std::move(*point));
}

}  // namespace tessaly
