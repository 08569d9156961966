#include "shell/overview/overview_undo.h"

#include <utility>

#include "base/int_text.h"
#include "shell/common/qt_guard.h"
#include "shell/overview/overview_model.h"

namespace tessaly {

std::string PriceEdit::BeforeShown() const {
  return BeforeText.empty() ? IntToStr(Before) : BeforeText;
}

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
  Carried([this] { model_.RestorePrices({changes_.rbegin(), changes_.rend()}); })();
}

MaterialEditCommand::MaterialEditCommand(OverviewModel& model, Setting price, std::int32_t before,
                                         std::int32_t after, int edit)
    : model_(model), price_(price), before_(before), after_(after), edit_(edit) {}

void MaterialEditCommand::redo() {
  Carried([this] { model_.ApplyMaterialPrice(price_, after_); })();
}

void MaterialEditCommand::undo() {
  Carried([this] { model_.ApplyMaterialPrice(price_, before_); })();
}

int MaterialEditCommand::id() const {
  constexpr int kMaterialEdit = 1;
  return kMaterialEdit;
}

bool MaterialEditCommand::mergeWith(const QUndoCommand* other) {
  const auto* next = static_cast<const MaterialEditCommand*>(other);
  if (next->price_ != price_ || next->edit_ != edit_) return false;
  after_ = next->after_;
  // Typed back to where it began, the step changes nothing and goes.
  setObsolete(after_ == before_);
  return true;
}

}  // namespace tessaly
