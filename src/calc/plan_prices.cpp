/*
 * Moves prices between the main window's entries and one recipe, and works out what a crystal from
 * a broken item costs. PiecePricesFor does the picking, by grade and by kind of ore, and
 * PlanPricesFor builds on it, so both give the same crystal, ore and rope prices.
 */
#include "calc/plan_prices.h"

#include <cstddef>
#include <optional>

#include "calc/extended_arithmetic.h"
#include "calc/grade_prices.h"

namespace tessaly {

PiecePrices PiecePricesFor(const TRecipe& recipe, const CalcEntries& entries) {
  PiecePrices prices;
  prices.Crystal = static_cast<std::int32_t>(GradePrice(entries.CrystalPrices, recipe.Grade));
  prices.Ore = TakesSoulOre(recipe) ? entries.SoulOrePrice : entries.SpiritOrePrice;
  prices.Rope = static_cast<std::int32_t>(GradePrice(entries.RopePrices, recipe.Grade));
  return prices;
}

CalcEntries WithPiecePrices(CalcEntries entries, const TRecipe& recipe, const PiecePrices& prices) {
  (TakesSoulOre(recipe) ? entries.SoulOrePrice : entries.SpiritOrePrice) = prices.Ore;
  // The ore price above is set whatever the grade; only crystal and rope need a place in the
  // arrays by grade.
  if (const std::optional<std::size_t> grade = GradeIndex(recipe.Grade)) {
    entries.CrystalPrices[*grade] = prices.Crystal;
    entries.RopePrices[*grade] = prices.Rope;
  }
  return entries;
}

PlanPrices PlanPricesFor(const TRecipe& recipe, const CalcEntries& entries) {
  const PiecePrices pieces = PiecePricesFor(recipe, entries);
  PlanPrices prices;
  prices.Crystal = pieces.Crystal;
  prices.Ore = pieces.Ore;
  prices.Rope = pieces.Rope;
  prices.Travel = entries.TravelCost;
  prices.Product = entries.ProductPrice;
  return prices;
}

// Both products are exact in extended precision: at the fields' maxima the numerator stays
// below 10^17 and the denominator below 10^12, so any count gives the same rounded quotient.
std::int64_t CrystallisedCrystalPrice(const CrystallisedItem& item, std::int64_t itemCount) {
  // The cast comes first so that the products are worked out in Extended. A price of 1 thousand
  // for 16 crystals gives 1000 / 16 = 62.5, which rounds to the even 62.
  const Extended numerator = static_cast<Extended>(item.Price) * itemCount * 1000;
  const Extended denominator = static_cast<Extended>(itemCount) * item.CrystalsPerItem;
  return static_cast<std::int64_t>(RoundHalfEven(DivideExtended(numerator, denominator)));
}

}  // namespace tessaly
