// The overview's rows take pasted prices by the engine's rules; the rows say which can store one.
#include "data/product_price_element.h"
#include "shell/overview/overview_model.h"

namespace tessaly {

PasteOutcome OverviewModel::TakePastedPrices(std::string_view text, const PasteTitles& titles) {
  const PastedPrices pasted = ReadPastedPrices(text, titles, recipes_, [this](std::size_t recipe) {
    return PriceElementRefusal(Editable(recipe), priceElements_[recipe].PathText());
  });
  PasteOutcome outcome{static_cast<int>(pasted.Prices.size()), pasted.Refused, {}};
  for (const PriceEdit& change : ChangesOf(pasted.Prices)) {
    if (!change.Changes()) continue;
    outcome.Changed.push_back(
        PriceChangeText(recipes_[change.Recipe], change.BeforeShown(), change.After));
  }
  if (!pasted.Prices.empty()) StorePrices(pasted.Prices);
  return outcome;
}

}  // namespace tessaly
