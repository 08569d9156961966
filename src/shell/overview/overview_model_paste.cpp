// The overview's rows take pasted prices by the engine's rules; the rows say which can store one.
#include "base/cp1251.h"
#include "data/product_price_element.h"
#include "shell/overview/overview_model.h"

namespace tessaly {

PasteOutcome OverviewModel::TakePastedPrices(std::string_view text, const PasteTitles& titles) {
  const PastedPrices pasted = ReadPastedPrices(text, titles, recipes_, [this](std::size_t recipe) {
    return PriceElementRefusal(Editable(recipe), priceElements_[recipe].PathText());
  });
  PasteOutcome outcome{static_cast<int>(pasted.Prices.size()), {}, pasted.Replaced, pasted.Refused};
  if (pasted.Prices.empty()) return outcome;
  for (const PriceEdit& change : StorePrices(pasted.Prices)) {
    if (!change.Changes()) continue;
    outcome.Changes.push_back(
        {RecipeTitle(recipes_[change.Recipe]), change.BeforeShown(), change.After});
  }
  return outcome;
}

}  // namespace tessaly
