#include "calc/batch_figures.h"

#include <limits>

#include "calc/plan_prices.h"

namespace tessaly {
namespace {

// The largest quantity: every crystal of the most items, one crystal a craft, each craft giving
// the most units a recipe can name.
static_assert(std::int64_t{kFieldMaximum} * kFieldMaximum *
                      std::numeric_limits<decltype(TRecipe::Product)>::max() <=
                  std::numeric_limits<std::int64_t>::max(),
              "the fields' maxima must keep a batch's quantity within 64 bits");

// The price of one crystal gained by crystallising the items entered.
std::int64_t CrystalPriceFromItems(const CalcEntries& entries) {
  return CrystallisedCrystalPrice({{}, entries.ItemCrystals, entries.ItemPrice}, entries.ItemCount);
}

// No craft type chosen counts as crystallising items.
bool CraftsFromMaterial(const CalcEntries& entries) {
  return entries.Craft == CraftType::FromMaterial;
}

// The crafts are counted in crystals unless the user gave an amount of ore; crystallising
// items always counts crystals.
bool CraftsCountedInCrystals(const CalcEntries& entries) {
  return entries.Material == MaterialBox::Crystals ||
         entries.Craft == CraftType::CrystallisingItems;
}

}  // namespace

BatchInputs GatherBatchInputs(const TRecipe& recipe, const CalcEntries& entries) {
  const PlanPrices prices = PlanPricesFor(recipe, entries);
  BatchInputs inputs;
  inputs.OrePrice = prices.Ore;
  inputs.OreCount = OreCount(recipe);
  inputs.OreTitle = OreTitle(recipe);
  inputs.Crystals = recipe.Crystals;
  inputs.CrystalPrice =
      CraftsFromMaterial(entries) ? prices.Crystal : CrystalPriceFromItems(entries);
  inputs.RopePrice = prices.Rope;
  inputs.ProductPrice = prices.Product;
  inputs.TravelCost = prices.Travel;
  inputs.Product = recipe.Product;
  inputs.MaterialAmount = CraftsFromMaterial(entries)
                              ? entries.MaterialCount
                              : std::int64_t{entries.ItemCount} * entries.ItemCrystals;
  inputs.MaterialPerCraft = CraftsCountedInCrystals(entries) ? inputs.Crystals : inputs.OreCount;
  return inputs;
}

BatchFigures ComputeBatchFigures(const BatchInputs& inputs) {
  BatchFigures figures;
  figures.MaterialCost = inputs.Crystals * inputs.CrystalPrice + inputs.OreCount * inputs.OrePrice;
  figures.UnitCost = static_cast<double>(
      DivideExtended(static_cast<Extended>(figures.MaterialCost), inputs.Product));
  figures.CraftCount = DivideWhole(inputs.MaterialAmount, inputs.MaterialPerCraft);
  figures.Quantity = figures.CraftCount * inputs.Product;
  figures.BatchCost = static_cast<double>(
      static_cast<Extended>(figures.Quantity) * figures.UnitCost + inputs.TravelCost);
  figures.BatchPrice = static_cast<Extended>(figures.Quantity) * inputs.ProductPrice;
  return figures;
}

}  // namespace tessaly
