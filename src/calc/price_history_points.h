// The figures of a recipe over time: at each moment one of its prices changed, the prices in force
// then and the overview's figures of the recipe at those prices, so that a chart of them ends on
// the very row the overview shows today.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "calc/calculation.h"
#include "calc/market_fee.h"
#include "calc/overview_rows.h"
#include "records/price_changes.h"
#include "records/recipe_price_keys.h"

namespace tessaly {

// The prices of a recipe in force at one moment, in а.; no selling price where the settings
// hold no element for it and the history recorded none.
struct RecipePrices {
  std::optional<std::int32_t> SellingPrice;
  std::int32_t Crystal = 0;
  std::int32_t Ore = 0;
  std::int32_t Rope = 0;
};

// Every point, however old.
inline constexpr std::int64_t kAllTheHistory = std::numeric_limits<std::int64_t>::min();

struct HistoryPoint {
  std::int64_t Time = 0;  // UTC, seconds since 1970-01-01
  RecipePrices Prices;
  // The overview's row of the recipe at these prices; Failed() for a recipe whose figures fail,
  // which fails this point's figures alone.
  OverviewRow Figures;
  // False for the point of the prices in force now, which the history does not hold yet.
  bool Recorded = true;
};

// The recipe's prices as the entries hold them today.
RecipePrices PricesOf(const TRecipe& recipe, const CalcEntries& entries,
                      std::optional<std::int32_t> sellingPrice);

// One point per moment at which any of the keys changed, oldest first, from `changes` (oldest
// first, as the history gives them; changes of other keys are passed over). At each moment a
// price holds its last recorded value; before its first record it holds that first value, and a
// price never recorded holds today's. The figures are the overview's, with the entries'
// amount and packing and the fee as set today.
//
// A window that shows the time from `shownFrom` on gets the points from the last one at or
// before it: the figures of older points, which cost most at a long history, are not worked out.
std::vector<HistoryPoint> ComputeHistoryPoints(std::size_t recipeIndex, const TRecipe& recipe,
                                               const CalcEntries& entries,
                                               std::optional<std::int32_t> sellingPrice,
                                               const RecipePriceKeys& keys,
                                               const std::vector<PriceChange>& changes,
                                               MarketFee fee = {},
                                               std::int64_t shownFrom = kAllTheHistory);

// The same points handed to `visit` one by one, oldest first, and not kept: at a long history
// the points, each holding a whole overview row, would take tens of megabytes to be read once.
// The changes are the history's of `asked`, named by their index there.
using HistoryPointVisitor = std::function<void(const HistoryPoint&)>;
void VisitHistoryPoints(std::size_t recipeIndex, const TRecipe& recipe, const CalcEntries& entries,
                        std::optional<std::int32_t> sellingPrice, const RecipePriceKeys& keys,
                        const std::vector<std::string>& asked,
                        const std::vector<AskedPriceChange>& changes, MarketFee fee,
                        std::int64_t shownFrom, const HistoryPointVisitor& visit);

// The point of the prices in force now after the last point, of `lastTime` and `lastPrices`
// (AddPointOfNow); none where they are the last point's.
std::optional<HistoryPoint> PointOfNow(std::int64_t lastTime, const RecipePrices& lastPrices,
                                       std::size_t recipeIndex, const TRecipe& recipe,
                                       const CalcEntries& entries,
                                       std::optional<std::int32_t> sellingPrice, std::int64_t now,
                                       MarketFee fee = {});

// The points with one more, not recorded, at `now`, where the prices in force now differ from
// the last point's: the main window's material prices are recorded only when they are saved at
// close, so without it a chart would end on other figures than the overview's row of today.
// Nothing is added to a recipe of no point: it has no history yet.
void AddPointOfNow(std::vector<HistoryPoint>& points, std::size_t recipeIndex,
                   const TRecipe& recipe, const CalcEntries& entries,
                   std::optional<std::int32_t> sellingPrice, std::int64_t now, MarketFee fee = {});

}  // namespace tessaly
