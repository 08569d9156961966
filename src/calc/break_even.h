// The break-even price: the lowest whole selling price of one unit at which a sale after the
// market's fee covers what it cost, for one unit (the overview) or for a whole plan.
#pragma once

#include <cstdint>
#include <optional>

#include "calc/market_fee.h"
#include "records/records.h"

namespace tessaly {

// The cost of one unit as the exact ratio that the report divides: the materials of one craft
// over the units it yields.
struct UnitCostRatio {
  std::int64_t MaterialCost = 0;
  std::int64_t Product = 0;
};

// The recipe's crystals and ore at one piece's price each, over its yield; none when the cost of
// one craft passes 64 bits.
std::optional<UnitCostRatio> CheckedUnitCostRatioOf(const TRecipe& recipe,
                                                    std::int64_t crystalPrice,
                                                    std::int64_t orePrice);
// The same, a cost past 64 bits failing as a break-even price too great.
UnitCostRatio UnitCostRatioOf(const TRecipe& recipe, std::int64_t crystalPrice,
                              std::int64_t orePrice);

// ceil(MaterialCost * 10000 / ((10000 - fee) * Product)) in whole numbers, never below 0. A
// ratio of no product fails as the unit cost's division does; a price beyond 64 bits fails too.
std::int64_t BreakEvenPrice(UnitCostRatio cost, MarketFee fee);

// A sale of `Units` units at one price and of `Fixed` а. that do not follow it (the ropes a
// pack's price carries), against an outlay in а.; all at least 0.
struct SaleAgainstOutlay {
  std::int64_t Units = 0;
  std::int64_t Fixed = 0;
  std::int64_t Outlay = 0;
};

// The lowest whole unit price, at least 0, at which the sale less the fee is not below the
// outlay, worked out exactly; none when no price reaches it or the lowest passes 64 bits.
std::optional<std::int64_t> LowestCoveringPrice(const SaleAgainstOutlay& sale, MarketFee fee);

}  // namespace tessaly
