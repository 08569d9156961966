// What an added window (the overview, the plan, the history) works from: the catalogues, the main
// window's entries as the window opens, the owner of the selling prices, the price history and
// the market fee. The main window builds one for each window it opens, and what it refers to
// outlives that window.
#pragma once

#include <vector>

#include "calc/calculation.h"
#include "records/records.h"

namespace tessaly {

class MarketFeeSetting;
class PriceHistory;
class ProductPrices;

struct WindowBasis {
  const std::vector<TRecipe>& Recipes;
  const std::vector<TItem>& Items;
  // The main window's prices, amount, packing, recipe (rtl), item (t2_c2, t2_p) and selling price.
  const CalcEntries& Entries;
  int ItemEntry;  // t2_i
  // The selling prices, read and stored through their owner.
  ProductPrices& Prices;
  // The one fee of every window, which a window may edit and follows as it changes.
  MarketFeeSetting& Fee;
  // None when the run goes on without a history; the history window may correct it.
  PriceHistory* History;
};

}  // namespace tessaly
