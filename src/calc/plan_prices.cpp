#include "calc/plan_prices.h"

#include "calc/extended_arithmetic.h"
#include "calc/grade_prices.h"

namespace tessaly {

PlanPrices PlanPricesFor(const TRecipe& recipe, const CalcEntries& entries) {
  PlanPrices prices;
  prices.Crystal = GradePrice(entries.CrystalPrices, recipe.Grade);
  prices.Ore = TakesSoulOre(recipe) ? entries.SoulOrePrice : entries.SpiritOrePrice;
  prices.Rope = GradePrice(entries.RopePrices, recipe.Grade);
  prices.Travel = entries.TravelCost;
  prices.Product = entries.ProductPrice;
  return prices;
}

// Both products are exact in extended precision: at the fields' maxima the numerator stays
// below 10^17 and the denominator below 10^12, so any count gives the same rounded quotient.
std::int64_t CrystallisedCrystalPrice(const CrystallisedItem& item, std::int64_t itemCount) {
  const Extended numerator = static_cast<Extended>(item.Price) * itemCount * 1000;
  const Extended denominator = static_cast<Extended>(itemCount) * item.CrystalsPerItem;
  return static_cast<std::int64_t>(RoundHalfEven(DivideExtended(numerator, denominator)));
}

}  // namespace tessaly
