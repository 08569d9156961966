// The recipe overview: every recipe of the catalogue worked out at the main window's prices and
// amount, one row each, so that the player sees which shot pays best today.
//
// Each row is the calculation that the report makes for that recipe when crafting from an
// amount of material, with the recipe's own stored selling price; its figures are the very
// values that the report writes. With a market fee the sale values are taken net of it, and the
// profits are what remains after it; a fee of 0 leaves every figure the report's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calc/calculation.h"
#include "calc/market_fee.h"

namespace tessaly {

struct OverviewRow {
  std::size_t Recipe = 0;  // index in the catalogue
  bool Priced = false;     // the settings hold a selling price for the recipe
  // The message of a failed division (a recipe of no product, a material of no count); the
  // figures below are then unset.
  std::string FailureMessage;

  // One unit, in а.
  std::int64_t UnitPrice = 0;  // the stored selling price, before the fee
  double NetUnitPrice = 0;     // the selling price less the fee
  double UnitCost = 0;
  double UnitProfit = 0;  // after the fee
  // The unit profit in percent of the unit cost; none when the cost is 0.
  std::optional<double> ProfitPercent;
  // The lowest whole selling price at which the unit profit after the fee is not negative.
  std::int64_t BreakEvenPrice = 0;

  // The batch that the amount yields; its money in thousands of а. When the amount allows no
  // craft the report shows no batch figures, and neither does the row.
  bool Crafted = false;
  std::int64_t Units = 0;
  double BatchCost = 0;
  double BatchPrice = 0;  // less the fee
  double BatchFee = 0;    // what the market keeps of the batch's sale
  double BatchProfit = 0;

  // The whole packs, when a packing is chosen; their profit in thousands of а., when the batch
  // fills at least one pack.
  bool Packed = false;
  std::int64_t Packs = 0;
  double PackPrice = 0;  // all whole packs, less the fee
  double PackProfit = 0;

  bool Failed() const { return !FailureMessage.empty(); }
  bool HasPackProfit() const { return Packed && Packs >= 1; }
};

// One row, from the main window's entries as a crafting from an amount of material. `price` is
// the recipe's stored selling price, none when the settings hold no element for it.
OverviewRow ComputeOverviewRow(std::size_t recipeIndex, const TRecipe& recipe,
                               const CalcEntries& entries, std::optional<std::int32_t> price,
                               MarketFee fee = {});

// The selling price of the recipe at an index, as the report would use it; none when the
// settings hold no element for it. A failure to read it fails that recipe's row alone.
using OverviewPriceReader = std::function<std::optional<std::int32_t>(std::size_t recipe)>;

// One row per recipe, in catalogue order.
std::vector<OverviewRow> ComputeOverviewRows(const std::vector<TRecipe>& recipes,
                                             const CalcEntries& entries,
                                             const OverviewPriceReader& priceOf,
                                             MarketFee fee = {});

}  // namespace tessaly
