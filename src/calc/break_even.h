// The break-even price: the lowest whole selling price of one unit at which the unit's profit
// after the market's fee is not negative.
#pragma once

#include <cstdint>

#include "calc/market_fee.h"
#include "records/records.h"

namespace tessaly {

// The cost of one unit as the exact ratio that the report divides: the materials of one craft
// over the units it yields.
struct UnitCostRatio {
  std::int64_t MaterialCost = 0;
  std::int64_t Product = 0;
};

// The recipe's crystals and ore at one piece's price each, over its yield.
UnitCostRatio UnitCostRatioOf(const TRecipe& recipe, std::int64_t crystalPrice,
                              std::int64_t orePrice);

// ceil(MaterialCost * 10000 / ((10000 - fee) * Product)) in whole numbers, never below 0. A
// ratio of no product fails as the unit cost's division does; a price beyond 64 bits fails too.
std::int64_t BreakEvenPrice(UnitCostRatio cost, MarketFee fee);

}  // namespace tessaly
