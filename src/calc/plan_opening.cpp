/*
 * Turns the main window's entries into the item and the entries a purchase plan starts with.
 * FirstPlanItem picks the box entry, with CatalogueItemAt giving the catalogue's figures, and
 * PlanEntriesAt puts an item together with the prices from PlanPricesFor. Nothing is kept between
 * calls.
 */
#include "calc/plan_opening.h"

#include <cstddef>

namespace tessaly {

CrystallisedItem CatalogueItemAt(const std::vector<const TItem*>& gradeItems, int entry) {
  if (entry < 0 || entry >= static_cast<int>(gradeItems.size())) return {};
  const TItem& item = *gradeItems[static_cast<std::size_t>(entry)];
  return {item.Name, item.Crystals, item.Price};
}

PlanItemPick FirstPlanItem(const TRecipe& recipe, const std::vector<const TItem*>& gradeItems,
                           const std::vector<TRecipe>& recipes, const CalcEntries& mainEntries,
                           int mainItemEntry) {
  const int main = mainEntries.RecipeIndex;
  const bool mainGrade = main >= 0 && main < static_cast<int>(recipes.size()) &&
                         recipes[static_cast<std::size_t>(main)].Grade == recipe.Grade;
  const int boxEntries = static_cast<int>(gradeItems.size()) + 1;  // and the one of no item
  // With three items the box has entries 0 to 3. Entry 3 passes this check too: CatalogueItemAt
  // gives it an empty item, which then takes the main window's crystals and price.
  if (mainGrade && mainItemEntry >= 0 && mainItemEntry < boxEntries) {
    CrystallisedItem item = CatalogueItemAt(gradeItems, mainItemEntry);
    item.CrystalsPerItem = mainEntries.ItemCrystals;
    item.Price = mainEntries.ItemPrice;
    return {mainItemEntry, item};
  }
  return {0, CatalogueItemAt(gradeItems, 0)};
}

PlanEntries PlanEntriesAt(const TRecipe& recipe, const CalcEntries& mainEntries,
                          std::int64_t productPrice, const CrystallisedItem& item, MarketFee fee) {
  PlanEntries entries;
  entries.Target = {mainEntries.Pack, 0};
  entries.Prices = PlanPricesFor(recipe, mainEntries);
  // Must follow PlanPricesFor, which fills in the main window's product price.
  entries.Prices.Product = productPrice;
  entries.Source = CrystalSource::Cheaper;
  entries.Item = item;
  entries.Fee = fee;
  return entries;
}

}  // namespace tessaly
