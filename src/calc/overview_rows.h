// The recipe overview: every recipe of the catalogue worked out at the main window's prices and
// amount, one row each, so that the player sees which shot pays best today.
//
// Each row is the calculation that the report makes for that recipe when crafting from an
// amount of material, with the recipe's own stored selling price; its figures are the very
// values that the report writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/calculation.h"

namespace tessaly {

struct OverviewRow {
  std::size_t Recipe = 0;  // index in the catalogue
  bool Priced = false;     // the settings hold a selling price for the recipe
  // The message of a failed division (a recipe of no product, a material of no count); the
  // figures below are then unset.
  std::string FailureMessage;

  // One unit, in а.
  std::int64_t UnitPrice = 0;
  double UnitCost = 0;
  double UnitProfit = 0;
  // The unit profit in percent of the unit cost; none when the cost is 0.
  std::optional<double> ProfitPercent;

  // The batch that the amount yields; its money in thousands of а. When the amount allows no
  // craft the report shows no batch figures, and neither does the row.
  bool Crafted = false;
  std::int64_t Units = 0;
  double BatchCost = 0;
  double BatchPrice = 0;
  double BatchProfit = 0;

  // The whole packs, when a packing is chosen; their profit in thousands of а., when the batch
  // fills at least one pack.
  bool Packed = false;
  std::int64_t Packs = 0;
  double PackProfit = 0;

  bool Failed() const { return !FailureMessage.empty(); }
  bool HasPackProfit() const { return Packed && Packs >= 1; }
};

// One row, from the main window's entries as a crafting from an amount of material. `price` is
// the recipe's stored selling price, none when the settings hold no element for it.
OverviewRow ComputeOverviewRow(std::size_t recipeIndex, const TRecipe& recipe,
                               const CalcEntries& entries, std::optional<std::int32_t> price);

// One row per recipe, in catalogue order; `prices` runs parallel to `recipes`.
std::vector<OverviewRow> ComputeOverviewRows(
    const std::vector<TRecipe>& recipes, const CalcEntries& entries,
    const std::vector<std::optional<std::int32_t>>& prices);

}  // namespace tessaly
