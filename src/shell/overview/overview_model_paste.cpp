// The overview's rows take pasted prices by the engine's rules; the rows say which can store one.
#include "data/product_price_element.h"
#include "shell/overview/overview_model.h"

namespace tessaly {

PasteOutcome OverviewModel::TakePastedPrices(std::string_view text, const PasteTitles& titles) {
  const PastedPrices pasted = ReadPastedPrices(text, titles, recipes_, [this](std::size_t recipe) {
    return OverviewRowRefusal(Row(static_cast<int>(recipe)), priceElements_[recipe].PathText());
  });
  if (!pasted.Prices.empty()) StorePrices(pasted.Prices);
  return {static_cast<int>(pasted.Prices.size()), pasted.Refused};
}

}  // namespace tessaly
