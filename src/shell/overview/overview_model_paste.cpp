// The overview's rows take pasted prices by the engine's rules; the rows say which can store one.
#include "base/cp1251.h"
#include "data/product_price_element.h"
#include "shell/common/qt_text.h"
#include "shell/overview/overview_model.h"

namespace tessaly {

PasteOutcome OverviewModel::TakePastedPrices(std::string_view text, const PasteTitles& titles,
                                             QStringList& changes) {
  const PastedPrices pasted = ReadPastedPrices(text, titles, recipes_, [this](std::size_t recipe) {
    return PriceElementRefusal(Editable(recipe), priceElements_[recipe].PathText());
  });
  if (pasted.Prices.empty()) return {0, pasted.Refused};
  for (const PriceEdit& change : StorePrices(pasted.Prices)) {
    if (!change.Changes()) continue;
    changes << ToQt(RecipeTitle(recipes_[change.Recipe]) + ": " + change.BeforeShown()) +
                   ChangeArrow() + QString::number(change.After);
  }
  return {static_cast<int>(pasted.Prices.size()), pasted.Refused};
}

}  // namespace tessaly
