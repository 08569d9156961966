#include "calc/overview_rows.h"

#include "base/failure.h"
#include "calc/batch_figures.h"
#include "calc/pack_figures.h"
#include "calc/report_amounts.h"

namespace tessaly {
namespace {

// The overview compares recipes by what an amount of material makes of each.
CalcEntries FromMaterial(CalcEntries entries, std::optional<std::int32_t> price) {
  entries.Craft = CraftType::FromMaterial;
  entries.ProductPrice = price.value_or(0);
  return entries;
}

void FillUnitFigures(const BatchInputs& inputs, const BatchFigures& batch, OverviewRow& row) {
  row.UnitPrice = inputs.ProductPrice;
  row.UnitCost = batch.UnitCost;
  const Extended profit = UnitProfit(inputs, batch);
  row.UnitProfit = static_cast<double>(profit);
  if (batch.UnitCost != 0) row.ProfitPercent = static_cast<double>(profit / batch.UnitCost * 100);
}

void FillBatchFigures(const BatchFigures& batch, OverviewRow& row) {
  row.Crafted = batch.CraftCount != 0;
  row.Units = batch.Quantity;
  row.BatchCost = InThousands(batch.BatchCost);
  row.BatchPrice = InThousands(batch.BatchPrice);
  row.BatchProfit = InThousands(BatchProfit(batch));
}

void FillPackFigures(const PackSettings& pack, const BatchInputs& inputs, const BatchFigures& batch,
                     OverviewRow& row) {
  row.Packed = pack.Chosen;
  if (!pack.Chosen) return;
  const PackFigures packs = ComputePackFigures(pack, inputs, batch);
  row.Packs = packs.PackCount;
  row.PackProfit = InThousands(PackTotalsOf(packs).Profit);
}

}  // namespace

OverviewRow ComputeOverviewRow(std::size_t recipeIndex, const TRecipe& recipe,
                               const CalcEntries& entries, std::optional<std::int32_t> price) {
  OverviewRow row;
  row.Recipe = recipeIndex;
  row.Priced = price.has_value();
  try {
    const BatchInputs inputs = GatherBatchInputs(recipe, FromMaterial(entries, price));
    const BatchFigures batch = ComputeBatchFigures(inputs);
    FillUnitFigures(inputs, batch, row);
    FillBatchFigures(batch, row);
    FillPackFigures(PackSettingsFor(recipe, entries.Pack), inputs, batch, row);
  } catch (const Failure& failure) {
    // One recipe's failure stays in its row; the other rows go on.
    OverviewRow failed;
    failed.Recipe = recipeIndex;
    failed.Priced = row.Priced;
    failed.FailureMessage = failure.what();
    return failed;
  }
  return row;
}

std::vector<OverviewRow> ComputeOverviewRows(
    const std::vector<TRecipe>& recipes, const CalcEntries& entries,
    const std::vector<std::optional<std::int32_t>>& prices) {
  std::vector<OverviewRow> rows;
  rows.reserve(recipes.size());
  for (std::size_t index = 0; index < recipes.size(); ++index) {
    const auto price = index < prices.size() ? prices[index] : std::nullopt;
    rows.push_back(ComputeOverviewRow(index, recipes[index], entries, price));
  }
  return rows;
}

}  // namespace tessaly
