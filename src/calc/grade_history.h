// The recipes of one grade side by side over time: at each moment a price of any of them moved,
// the "Прибыль с 1" of each, as the overview's row of that recipe at the prices then shows it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "calc/calculation.h"
#include "calc/history_table.h"
#include "calc/market_fee.h"
#include "calc/price_history_points.h"
#include "records/price_changes.h"

namespace tessaly {

// A recipe of the grade, with its selling price of today and where the history keeps its prices.
struct GradeHistoryRecipe {
  std::size_t Index = 0;  // in the catalogue
  const TRecipe* Recipe = nullptr;
  std::optional<std::int32_t> SellingPrice;
  RecipePriceKeys Keys;
};

// One moment per time any recipe's points move (ComputeHistoryPoints and AddPointOfNow of each,
// with `changes` holding all their keys' changes), oldest first; Values holds each recipe's
// unit profit in the order given, none before its first point and where its row is unpriced or
// failed. A moment is not Recorded when it is the prices of now alone. As ComputeHistoryPoints,
// the moments before the last one at or before `shownFrom` are left out.
std::vector<HistoryMoment> GradeProfitMoments(const std::vector<GradeHistoryRecipe>& recipes,
                                              const CalcEntries& entries,
                                              const std::vector<PriceChange>& changes,
                                              std::int64_t now, MarketFee fee = {},
                                              std::int64_t shownFrom = kAllTheHistory);

// The unit profit of a point as the overview's "Прибыль с 1" shows it: none unpriced or failed.
std::optional<double> UnitProfitOf(const HistoryPoint& point);

}  // namespace tessaly
