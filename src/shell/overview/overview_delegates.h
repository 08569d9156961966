// How the overview draws its profit column and edits its price column.
#pragma once

#include <QStyledItemDelegate>

namespace tessaly {

// Draws a bar behind each profit, its length relative to the largest profit shown, green for a
// gain and red for a loss, so that the best recipe stands out before a number is read.
class ProfitBarDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The largest profit, gain or loss, among the rows shown; 0 draws no bars.
  void SetScale(double largest) { largest_ = largest; }
  double Scale() const { return largest_; }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  double largest_ = 0;
};

// Edits a selling price in a numeric field with the rules of the main window's price field.
class PriceDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;
};

}  // namespace tessaly
