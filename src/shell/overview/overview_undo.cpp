#include "shell/overview/overview_undo.h"

#include <utility>

#include "shell/common/qt_guard.h"
#include "shell/overview/overview_model.h"

namespace tessaly {

PriceEditCommand::PriceEditCommand(OverviewModel& model, std::vector<PriceEdit> changes)
    : model_(model), changes_(std::move(changes)) {}

void PriceEditCommand::redo() {
  Carried([this] {
    std::vector<StoredPrice> prices;
    for (const PriceEdit& change : changes_) prices.push_back({change.Recipe, change.After});
    model_.ApplyPrices(prices);
  })();
}

// In the reverse order, so that a price pasted twice into one element returns to the first
// number the element held.
void PriceEditCommand::undo() {
  Carried([this] {
    std::vector<StoredPrice> prices;
    for (auto change = changes_.rbegin(); change != changes_.rend(); ++change) {
      prices.push_back({change->Recipe, change->Before});
    }
    model_.ApplyPrices(prices);
  })();
}

}  // namespace tessaly
