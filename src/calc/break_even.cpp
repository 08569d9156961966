#include "calc/break_even.h"

#include <limits>

#include "base/cp1251.h"
#include "base/failure.h"

namespace tessaly {
namespace {

using Wide = unsigned __int128;

// The numerator, a 64-bit material cost times 10000, and the denominator, (10000 - fee) times a
// 16-bit yield, are exact in 128 bits, so the rounding up is exact too.
static_assert(std::numeric_limits<Wide>::digits >= 64 + 14 + 1,
              "a 64-bit cost times 10000 must fit the wide numerator");

}  // namespace

UnitCostRatio UnitCostRatioOf(const TRecipe& recipe, std::int64_t crystalPrice,
                              std::int64_t orePrice) {
  return {recipe.Crystals * crystalPrice + OreCount(recipe) * orePrice, recipe.Product};
}

std::int64_t BreakEvenPrice(UnitCostRatio cost, MarketFee fee) {
  if (cost.Product == 0) {
    throw cost.MaterialCost == 0 ? InvalidFloatOperation() : FloatDivisionByZero();
  }
  // Prices are never negative, so a cost of nothing (or less) breaks even at 0.
  if (cost.MaterialCost <= 0) return 0;
  const Wide numerator = static_cast<Wide>(cost.MaterialCost) * MarketFee::kWhole;
  const Wide denominator =
      static_cast<Wide>(MarketFee::kWhole - fee.Hundredths()) * static_cast<Wide>(cost.Product);
  const Wide price = (numerator + denominator - 1) / denominator;
  if (price > static_cast<Wide>(std::numeric_limits<std::int64_t>::max())) {
    throw Failure("Безубыточная цена слишком велика."_cp1251);
  }
  return static_cast<std::int64_t>(price);
}

}  // namespace tessaly
