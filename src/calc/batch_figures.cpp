#include "calc/batch_figures.h"

#include "calc/grade_prices.h"

namespace tessaly {
namespace {

bool IsSoulOreRecipe(const TRecipe& recipe) {
  return recipe.Material == 1;
}

// The price of one crystal gained by crystallising items: the item price is in thousands.
std::int64_t CrystalPriceFromItems(const CalcEntries& entries) {
  const Extended numerator = static_cast<Extended>(entries.itemPrice) * entries.itemCount * 1000;
  const Extended denominator = static_cast<Extended>(entries.itemCount) * entries.itemCrystals;
  return static_cast<std::int64_t>(RoundHalfEven(DivideExtended(numerator, denominator)));
}

// Any craft type but 0, including none chosen, counts as crystallising items.
bool CraftsFromMaterial(const CalcEntries& entries) {
  return entries.craftType == 0;
}

// The crafts are counted in crystals unless the user gave an amount of ore; crystallising
// items always counts crystals.
bool CraftsCountedInCrystals(const CalcEntries& entries) {
  return entries.material == 0 || entries.craftType == 1;
}

}  // namespace

BatchInputs GatherBatchInputs(const TRecipe& recipe, const CalcEntries& entries) {
  BatchInputs inputs;
  const bool soulOre = IsSoulOreRecipe(recipe);
  inputs.OrePrice = soulOre ? entries.soulOrePrice : entries.spiritOrePrice;
  inputs.OreCount = soulOre ? recipe.SoulOre : recipe.SpiritOre;
  inputs.OreTitle = soulOre ? "Soul Ore" : "Spirit Ore";
  inputs.Crystals = recipe.Crystals;
  inputs.CrystalPrice = CraftsFromMaterial(entries)
                            ? GradePrice(entries.crystalPrices, recipe.Grade)
                            : CrystalPriceFromItems(entries);
  inputs.RopePrice = GradePrice(entries.ropePrices, recipe.Grade);
  inputs.ProductPrice = entries.productPrice;
  inputs.TravelCost = entries.travelCost;
  inputs.Product = recipe.Product;
  inputs.MaterialAmount = CraftsFromMaterial(entries)
                              ? entries.materialCount
                              : std::int64_t{entries.itemCount} * entries.itemCrystals;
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
