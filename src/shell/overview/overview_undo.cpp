#include "shell/overview/overview_undo.h"

#include <utility>

#include "shell/common/qt_guard.h"
#include "shell/overview/overview_model.h"

namespace tessaly {

PriceChangeCommand::PriceChangeCommand(OverviewModel& model, std::vector<PriceChange> changes)
    : model_(model), changes_(std::move(changes)) {}

void PriceChangeCommand::redo() {
  Carried([this] {
    std::vector<StoredPrice> prices;
    for (const PriceChange& change : changes_) prices.push_back({change.Recipe, change.After});
    model_.ApplyPrices(prices);
  })();
}

// In the reverse order, so that a price pasted twice into one element returns to the first
// number the element held.
void PriceChangeCommand::undo() {
  Carried([this] {
    std::vector<StoredPrice> prices;
    for (auto change = changes_.rbegin(); change != changes_.rend(); ++change) {
      prices.push_back({change->Recipe, change->Before});
    }
    model_.ApplyPrices(prices);
  })();
}

}  // namespace tessaly
