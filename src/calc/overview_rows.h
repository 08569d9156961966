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
#include <string_view>
#include <vector>

#include "calc/calculation.h"
#include "calc/market_fee.h"
#include "calc/plan_prices.h"
#include "calc/purchase_plan.h"

namespace tessaly {

// What a sum of money makes of a recipe: the purchase plan of the largest target whose whole
// outlay the sum pays, at the overview's entries, nothing held, the crystals from the cheaper
// source.
struct OverviewBudget {
  std::int64_t Crafts = 0;
  // Thousands of а., after the fee; none when the sum makes no craft.
  std::optional<double> Profit;
  // Why nothing is planned, as the plan says it; empty when the sum makes a craft.
  std::string Refusal;
  // The plan stopped: a target past the plan's field, or a failure of the plan alone.
  bool Stopped = false;
  // The sum makes more than the plan's target field takes: more than any figure shown.
  bool PastLimit = false;
};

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

  // With a budget only.
  std::optional<OverviewBudget> Budget;

  bool Failed() const { return !FailureMessage.empty(); }
  bool HasPackProfit() const { return Packed && Packs >= 1; }
  bool HasBudgetCrafts() const { return Budget && !Budget->Stopped; }
  bool HasBudgetProfit() const { return Budget && Budget->Profit; }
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

// The overview's budget field read: a whole sum in а., its digits together or in groups set
// apart by spaces ("500 000"), blanks around it ignored; no budget for a field left empty, and
// for anything else no budget and why, in the user's words.
struct BudgetEntry {
  std::optional<std::int64_t> Budget;
  std::string Problem;
};
BudgetEntry ReadBudgetEntry(std::string_view text);

// What the overview's budget figures are worked out from besides the rows' own entries.
struct OverviewBudgetBasis {
  std::int64_t Budget = 0;  // in а.
  // The item that the plan of a recipe crystallises when it opens on that recipe (FirstPlanItem).
  std::function<CrystallisedItem(const TRecipe& recipe)> ItemOf;
};

// The plan's entries for a row's recipe, as the plan opens on it from the overview: at the row's
// entries and selling price (PlanEntriesAt).
PlanEntries OverviewPlanEntries(const TRecipe& recipe, const CalcEntries& entries,
                                const OverviewRow& row, const CrystallisedItem& item,
                                MarketFee fee);

// Gives every row that did not fail its budget figures. A plan that fails stops in its row.
void AddBudgetFigures(std::vector<OverviewRow>& rows, const std::vector<TRecipe>& recipes,
                      const CalcEntries& entries, const OverviewBudgetBasis& basis, MarketFee fee,
                      char decimalSeparator);

// What a screen reader hears of the rows' budget figures: "На 500 000а. больше всего прибыли даёт
// Soulshot D: 12,3к. за 40 крафтов.", or that no recipe with a selling price makes a craft of it.
// When no such recipe makes a craft but one makes more than the plan counts, the plan's words
// for it, in units or in packs as `packs`.
std::string BudgetBestText(std::int64_t budget, const std::vector<TRecipe>& recipes,
                           const std::vector<OverviewRow>& rows, bool packs, char decimalSeparator);

}  // namespace tessaly
