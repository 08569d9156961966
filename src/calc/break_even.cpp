#include "calc/break_even.h"

#include <limits>

#include "base/cp1251.h"
#include "base/failure.h"

namespace tessaly {
namespace {

using Wide = __int128;

// The outlay, a 64-bit sum times 10000, and the sale's terms, 64-bit amounts times at most 10000,
// are exact in 128 bits, so the comparison and the rounding up are exact too.
static_assert(std::numeric_limits<Wide>::digits >= 64 + 14 + 1,
              "a 64-bit amount times 10000 must fit the wide figures");

// A cost or a price past 64 bits: no price in а. can cover it.
Failure BreakEvenTooLarge() {
  return Failure("Безубыточная цена слишком велика."_cp1251);
}

}  // namespace

std::optional<UnitCostRatio> CheckedUnitCostRatioOf(const TRecipe& recipe,
                                                    std::int64_t crystalPrice,
                                                    std::int64_t orePrice) {
  std::int64_t crystals = 0;
  std::int64_t ore = 0;
  std::int64_t cost = 0;
  if (__builtin_mul_overflow(std::int64_t{recipe.Crystals}, crystalPrice, &crystals) ||
      __builtin_mul_overflow(std::int64_t{OreCount(recipe)}, orePrice, &ore) ||
      __builtin_add_overflow(crystals, ore, &cost)) {
    return std::nullopt;
  }
  return UnitCostRatio{cost, recipe.Product};
}

UnitCostRatio UnitCostRatioOf(const TRecipe& recipe, std::int64_t crystalPrice,
                              std::int64_t orePrice) {
  const std::optional<UnitCostRatio> cost = CheckedUnitCostRatioOf(recipe, crystalPrice, orePrice);
  if (!cost) throw BreakEvenTooLarge();
  return *cost;
}

std::int64_t BreakEvenPrice(UnitCostRatio cost, MarketFee fee) {
  if (cost.Product == 0) {
    throw cost.MaterialCost == 0 ? InvalidFloatOperation() : FloatDivisionByZero();
  }
  // Prices are never negative, so a cost of nothing (or less) breaks even at 0.
  if (cost.MaterialCost <= 0) return 0;
  const auto price = LowestCoveringPrice({cost.Product, 0, cost.MaterialCost}, fee);
  if (!price) throw BreakEvenTooLarge();
  return *price;
}

// price x Units x (10000 - fee) + Fixed x (10000 - fee) >= Outlay x 10000, solved for the price.
std::optional<std::int64_t> LowestCoveringPrice(const SaleAgainstOutlay& sale, MarketFee fee) {
  const Wide kept = MarketFee::kWhole - fee.Hundredths();
  const Wide needed = static_cast<Wide>(sale.Outlay) * MarketFee::kWhole - sale.Fixed * kept;
  if (needed <= 0) return 0;
  if (sale.Units <= 0) return std::nullopt;
  const Wide perPrice = sale.Units * kept;
  const Wide price = (needed + perPrice - 1) / perPrice;
  if (price > std::numeric_limits<std::int64_t>::max()) return std::nullopt;
  return static_cast<std::int64_t>(price);
}

}  // namespace tessaly
