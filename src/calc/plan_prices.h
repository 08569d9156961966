// The prices of one piece that a recipe's craft takes, picked from the main window's entries as
// the report picks them, and the price of one crystal gained by crystallising an item. The
// report and the purchase plan both take them from here.
#pragma once

#include <cstdint>
#include <string>

#include "calc/calculation.h"

namespace tessaly {

// The prices of one piece of what a recipe's craft takes, in а.: its grade's crystal and rope and
// the ore it takes (Soul Ore or Spirit Ore).
struct PiecePrices {
  std::int32_t Crystal = 0;
  std::int32_t Ore = 0;
  std::int32_t Rope = 0;
};

// The rule and its inverse, side by side: the recipe's prices of one piece as the entries hold
// them, and the entries with those places set to other prices. A grade of no known letter has
// no place: it reads 0 and takes nothing.
PiecePrices PiecePricesFor(const TRecipe& recipe, const CalcEntries& entries);
CalcEntries WithPiecePrices(CalcEntries entries, const TRecipe& recipe, const PiecePrices& prices);

// Prices of one piece, in а.
struct PlanPrices {
  std::int64_t Crystal = 0;  // at the market, of the recipe's grade
  std::int64_t Ore = 0;      // the recipe's ore
  std::int64_t Rope = 0;     // of the recipe's grade
  std::int64_t Travel = 0;   // once for the plan
  std::int64_t Product = 0;  // selling price of one unit
};

// The grade's crystal and rope price, the price of the ore the recipe takes, the travel and the
// selling price in the product price field.
PlanPrices PlanPricesFor(const TRecipe& recipe, const CalcEntries& entries);

// An item that crystallising breaks into crystals of the recipe's grade.
struct CrystallisedItem {
  std::string Name;  // shown in the plan; may be empty
  std::int64_t CrystalsPerItem = 0;
  std::int64_t Price = 0;  // in thousands of а., as the item catalogue keeps it
  bool Usable() const { return CrystalsPerItem > 0 && Price > 0; }
};

// The price of one crystal gained by crystallising `itemCount` such items: their price (in
// thousands) over their crystals, rounded half to even. The division is the report's: it fails
// as the report's does for items of no crystals, and for a count of 0.
std::int64_t CrystallisedCrystalPrice(const CrystallisedItem& item, std::int64_t itemCount);

}  // namespace tessaly
