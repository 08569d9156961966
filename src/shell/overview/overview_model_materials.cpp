// The overview's rows at material prices typed in the overview: the rows follow at once, the main
// window's field follows the announcement, and each typing is one step of the undo.
#include <QUndoStack>

#include "base/cp1251.h"
#include "base/int_text.h"
#include "shell/common/qt_guard.h"
#include "shell/common/qt_text.h"
#include "shell/overview/overview_material_prices.h"
#include "shell/overview/overview_model.h"

namespace tessaly {

std::int32_t OverviewModel::MaterialPrice(Setting price) const {
  return MaterialPriceIn(entries_, price);
}

void OverviewModel::StoreMaterialPrice(Setting price, std::int32_t value, int edit) {
  const std::int32_t before = MaterialPrice(price);
  if (value == before) return;
  history_->push(new MaterialEditCommand(*this, price, before, value, edit));
  ThrowCarriedFailure();
}

void OverviewModel::ApplyMaterialPrice(Setting price, std::int32_t value) {
  MaterialPriceIn(entries_, price) = value;
  Compute();
  emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
  emit materialPriceStored(price, value);
}

// "Crystal D, цена 100 → 120"
QString MaterialStepText(const MaterialEditCommand& step, bool undone) {
  const std::string before = IntToStr(step.Before());
  const std::string after = IntToStr(step.After());
  return ToQt(MaterialPriceTitle(step.Price()) + ", цена "_cp1251 + (undone ? after : before)) +
         ChangeArrow() + ToQt(undone ? before : after);
}

}  // namespace tessaly
