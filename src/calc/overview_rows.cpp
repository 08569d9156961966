/*
 * Works out one row per recipe: the batch inputs are gathered first, the batch is computed from
 * them, and the unit, batch and pack figures are then filled from both. A Failure on the way, or
 * while the price is read, becomes a row that carries its message, so the result keeps one row per
 * recipe in the order given. The budget figures are left unset here; AddBudgetFigures adds them to
 * finished rows.
 */
#include "calc/overview_rows.h"

#include "base/failure.h"
#include "calc/batch_figures.h"
#include "calc/break_even.h"
#include "calc/pack_figures.h"
#include "calc/report_amounts.h"

namespace tessaly {
namespace {

// The overview compares recipes by what an amount of material makes of each.
CalcEntries FromMaterial(CalcEntries entries, std::optional<std::int32_t> price) {
  // `entries` is a copy, so the caller's own entries keep their craft type and price. A missing
  // price is reckoned as 0, and the row's Priced flag is what tells it from a stored price of 0.
  entries.Craft = CraftType::FromMaterial;
  entries.ProductPrice = price.value_or(0);
  return entries;
}

void FillUnitFigures(const TRecipe& recipe, const BatchInputs& inputs, const BatchFigures& batch,
                     MarketFee fee, OverviewRow& row) {
  row.UnitPrice = inputs.ProductPrice;
  row.NetUnitPrice = static_cast<double>(NetUnitPrice(inputs, fee));
  row.UnitCost = batch.UnitCost;
  const Extended profit = UnitProfit(inputs, batch, fee);
  row.UnitProfit = static_cast<double>(profit);
  // The ratio is taken in extended precision and narrowed last. A cost of 0 leaves the percentage
  // unset instead of dividing by it; a profit of 25 on a cost of 200 gives 12.5.
  if (batch.UnitCost != 0) row.ProfitPercent = static_cast<double>(profit / batch.UnitCost * 100);
  row.BreakEvenPrice =
      BreakEvenPrice(UnitCostRatioOf(recipe, inputs.CrystalPrice, inputs.OrePrice), fee);
}

void FillBatchFigures(const BatchFigures& batch, MarketFee fee, OverviewRow& row) {
  row.Crafted = batch.CraftCount != 0;
  row.Units = batch.Quantity;
  row.BatchCost = InThousands(batch.BatchCost);
  // batch.BatchPrice is the sale before the fee, while the row's BatchPrice is what remains of it.
  // The row's price and fee together make up the full sale again, apart from rounding.
  row.BatchPrice = InThousands(fee.Net(batch.BatchPrice));
  row.BatchFee = InThousands(fee.On(batch.BatchPrice));
  row.BatchProfit = InThousands(BatchProfit(batch, fee));
}

void FillPackFigures(const PackSettings& pack, const BatchInputs& inputs, const BatchFigures& batch,
                     MarketFee fee, OverviewRow& row) {
  row.Packed = pack.Chosen;
  // Must come before the computation below: without a packing the pack size is 0, and the pack
  // count is a division by it.
  if (!pack.Chosen) return;
  const PackFigures packs = ComputePackFigures(pack, inputs, batch);
  row.Packs = packs.PackCount;
  const PackTotals totals = PackTotalsOf(packs, fee);
  row.PackPrice = InThousands(totals.Price);
  row.PackProfit = InThousands(totals.Profit);
}

// Starts from a fresh row, so figures filled in before the failure do not survive half done. The
// message is also what marks the row as failed, through Failed().
OverviewRow FailedRow(std::size_t recipeIndex, bool priced, const Failure& failure) {
  OverviewRow failed;
  failed.Recipe = recipeIndex;
  failed.Priced = priced;
  failed.FailureMessage = failure.what();
  return failed;
}

}  // namespace

OverviewRow ComputeOverviewRow(std::size_t recipeIndex, const TRecipe& recipe,
                               const CalcEntries& entries, std::optional<std::int32_t> price,
                               MarketFee fee) {
  OverviewRow row;
  row.Recipe = recipeIndex;
  // Set before the try block, because the handler passes it on to the failed row.
  row.Priced = price.has_value();
  try {
    const BatchInputs inputs = GatherBatchInputs(recipe, FromMaterial(entries, price));
    const BatchFigures batch = ComputeBatchFigures(inputs);
    FillUnitFigures(recipe, inputs, batch, fee, row);
    FillBatchFigures(batch, fee, row);
    FillPackFigures(PackSettingsFor(recipe, entries.Pack), inputs, batch, fee, row);
  } catch (const Failure& failure) {
    // One recipe's failure stays in its row; the other rows go on.
    return FailedRow(recipeIndex, row.Priced, failure);
  }
  return row;
}

std::vector<OverviewRow> ComputeOverviewRows(const std::vector<TRecipe>& recipes,
                                             const CalcEntries& entries,
                                             const OverviewPriceReader& priceOf, MarketFee fee) {
  std::vector<OverviewRow> rows;
  rows.reserve(recipes.size());
  for (std::size_t index = 0; index < recipes.size(); ++index) {
    std::optional<std::int32_t> price;
    try {
      price = priceOf(index);
    } catch (const Failure& failure) {
      // A price that cannot be read is no price to compare by.
      rows.push_back(FailedRow(index, false, failure));
      continue;
    }
    rows.push_back(ComputeOverviewRow(index, recipes[index], entries, price, fee));
  }
  return rows;
}

}  // namespace tessaly
