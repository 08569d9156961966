#include "calc/batch_figures.h"

#include <limits>

#include "calc/grade_prices.h"

namespace tessaly {
namespace {

// The largest quantity: every crystal of the most items, one crystal a craft, each craft giving
// the most units a recipe can name.
static_assert(std::int64_t{kFieldMaximum} * kFieldMaximum *
                      std::numeric_limits<decltype(TRecipe::Product)>::max() <=
                  std::numeric_limits<std::int64_t>::max(),
              "the fields' maxima must keep a batch's quantity within 64 bits");

// The price of one crystal gained by crystallising items: the item price is in thousands.
std::int64_t CrystalPriceFromItems(const CalcEntries& entries) {
  const Extended numerator = static_cast<Extended>(entries.ItemPrice) * entries.ItemCount * 1000;
  const Extended denominator = static_cast<Extended>(entries.ItemCount) * entries.ItemCrystals;
  return static_cast<std::int64_t>(RoundHalfEven(DivideExtended(numerator, denominator)));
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
  BatchInputs inputs;
  inputs.OrePrice = TakesSoulOre(recipe) ? entries.SoulOrePrice : entries.SpiritOrePrice;
  inputs.OreCount = OreCount(recipe);
  inputs.OreTitle = OreTitle(recipe);
  inputs.Crystals = recipe.Crystals;
  inputs.CrystalPrice = CraftsFromMaterial(entries)
                            ? GradePrice(entries.CrystalPrices, recipe.Grade)
                            : CrystalPriceFromItems(entries);
  inputs.RopePrice = GradePrice(entries.RopePrices, recipe.Grade);
  inputs.ProductPrice = entries.ProductPrice;
  inputs.TravelCost = entries.TravelCost;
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
