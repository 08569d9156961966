/*
 * Draws profit cells with a coloured bar behind their text and lets selling prices be edited in
 * place. ProfitBarDelegate scales its bar against largest_; PriceDelegate opens a numeric field,
 * fills it from the model's edit role and hands the number back through setData.
 */
#include "shell/overview_delegates.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "shell/numeric_field.h"
#include "shell/overview_model.h"

namespace tessaly {
namespace {

const QColor kGain(76, 175, 80, 110);
const QColor kLoss(229, 57, 53, 110);
// The bar leaves a little room at the cell's edges so that neighbouring bars stay apart.
constexpr int kBarMargin = 2;

}  // namespace

void ProfitBarDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  const QVariant profit = index.data(OverviewModel::SortRole);
  if (profit.isValid() && largest_ > 0) {
    const double value = profit.toDouble();
    const QRect cell = option.rect.adjusted(kBarMargin, kBarMargin, -kBarMargin, -kBarMargin);
    // With largest_ at 200, a loss of 50 in a cell 100 pixels wide inside its margins gives a
    // share of 0.25 and a red bar of 25 pixels. The cap keeps a value beyond largest_ within the
    // cell.
    const double share = std::min(1.0, std::abs(value) / largest_);
    const int width = static_cast<int>(std::lround(cell.width() * share));
    if (width > 0) {
      painter->fillRect(QRect(cell.left(), cell.top(), width, cell.height()),
                        value < 0 ? kLoss : kGain);
    }
  }
  // The base class draws the text last, so that the bar lies beneath it.
  QStyledItemDelegate::paint(painter, option, index);
}

QWidget* PriceDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                     const QModelIndex&) const {
  auto* field = new NumericField(kSellingPriceMaximum, parent);
  field->setObjectName(QStringLiteral("o_price"));
  field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return field;
}

void PriceDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  // The cast relies on createEditor, which makes a NumericField for every cell.
  auto* field = static_cast<NumericField*>(editor);
  field->SetValue(index.data(Qt::EditRole).toInt());
  field->selectAll();
}

void PriceDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                 const QModelIndex& index) const {
  model->setData(index, static_cast<NumericField*>(editor)->Value(), Qt::EditRole);
}

}  // namespace tessaly
