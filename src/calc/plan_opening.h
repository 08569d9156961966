// What the purchase plan opens on for a recipe at the main window's entries: the item it
// crystallises and its entries before the player changes any. The overview's budget figures are
// worked out from the very same, so that the plan opened from a row makes the row's figures.
#pragma once

#include <cstdint>
#include <vector>

#include "calc/calculation.h"
#include "calc/market_fee.h"
#include "calc/plan_prices.h"
#include "calc/purchase_plan.h"
#include "records/records.h"

namespace tessaly {

// An item of the plan's item box and what crystallising it gives. The box lists the items of the
// recipe's grade and then one entry for an item the catalogue lacks, as the main window's does.
struct PlanItemPick {
  int Entry = 0;
  CrystallisedItem Item;
};

// The catalogue's figures of the item at an entry of the box; none for the entry of an item the
// catalogue lacks (or any other that names no item).
CrystallisedItem CatalogueItemAt(const std::vector<const TItem*>& gradeItems, int entry);

// The item the plan first crystallises for `recipe`, whose grade's items are `gradeItems`: where
// the main window's recipe (of `recipes`) is of the same grade, the main window's item entry and
// its figures for that item; else the grade's first item with the catalogue's figures.
PlanItemPick FirstPlanItem(const TRecipe& recipe, const std::vector<const TItem*>& gradeItems,
                           const std::vector<TRecipe>& recipes, const CalcEntries& mainEntries,
                           int mainItemEntry);

// The plan's entries for `recipe` at the main window's entries as it opens: the recipe's prices
// and travel with `productPrice` as its selling price, the main window's packing as the target's
// (its count 0, for the plan to say), nothing held, the crystals from the cheaper source, `item`
// to crystallise and the fee.
PlanEntries PlanEntriesAt(const TRecipe& recipe, const CalcEntries& mainEntries,
                          std::int64_t productPrice, const CrystallisedItem& item, MarketFee fee);

}  // namespace tessaly
