#include "shell/overview/overview_delegates.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "calc/entry_codes.h"
#include "shell/common/accessible_label.h"
#include "shell/overview/overview_model.h"
#include "shell/overview/overview_price_field.h"

namespace tessaly {
namespace {

const QColor kGain(76, 175, 80, 110);
const QColor kLoss(229, 57, 53, 110);
// The bar leaves a little room at the cell's edges so that neighbouring bars stay apart.
constexpr int kBarMargin = 2;
constexpr int kSelectedBarHeight = 3;

}  // namespace

void ProfitBarDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  const QVariant profit = index.data(OverviewModel::SortRole);
  const bool selected = option.state.testFlag(QStyle::State_Selected);
  const double largest = profit.toDouble() < 0 ? largestLoss_ : largestGain_;
  QRect bar;
  if (profit.isValid() && largest > 0) {
    const QRect cell = option.rect.adjusted(kBarMargin, kBarMargin, -kBarMargin, -kBarMargin);
    const double share = std::min(1.0, std::abs(profit.toDouble()) / largest);
    bar = QRect(cell.left(), cell.top(), static_cast<int>(std::lround(cell.width() * share)),
                cell.height());
  }
  const QColor colour = profit.toDouble() < 0 ? kLoss : kGain;
  // Behind the figure as a rule; a selected row's background would hide it, so there the bar
  // becomes a solid line along the cell's foot.
  if (!selected && bar.width() > 0) painter->fillRect(bar, colour);
  QStyledItemDelegate::paint(painter, option, index);
  if (selected && bar.width() > 0) {
    painter->fillRect(bar.adjusted(0, bar.height() - kSelectedBarHeight, 0, 0),
                      QColor(colour.rgb()));
  }
}

QWidget* PriceDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                     const QModelIndex& index) const {
  auto* field = new OverviewPriceField(kFieldMaximum, parent);
  field->setObjectName(QStringLiteral("o_price"));
  // Named by its column and its row's recipe, as a screen reader speaks the cell it edits.
  const QAbstractItemModel* rows = index.model();
  field->setAccessibleName(
      AccessibleLabel(rows->headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString(),
                      rows->headerData(index.row(), Qt::Vertical, Qt::DisplayRole).toString()));
  field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  connect(field, &NumericField::untaken, this, &PriceDelegate::untaken);
  editor_ = field;
  return field;
}

void PriceDelegate::CommitOpenEditor() {
  if (editor_ != nullptr && editor_->isVisible()) emit commitData(editor_);
}

void PriceDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* field = static_cast<NumericField*>(editor);
  field->SetValue(index.data(Qt::EditRole).toInt());
  field->selectAll();
}

void PriceDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                 const QModelIndex& index) const {
  model->setData(index, static_cast<NumericField*>(editor)->Value(), Qt::EditRole);
}

}  // namespace tessaly
