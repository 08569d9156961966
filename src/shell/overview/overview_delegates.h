// How the overview draws its profit column and edits its price column.
#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

namespace tessaly {

class NumericField;

// Draws a bar behind each profit, its length relative to the largest profit shown, green for a
// gain and red for a loss, so that the best recipe stands out before a number is read.
class ProfitBarDelegate final : public QStyledItemDelegate {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(ProfitBarDelegate)

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The largest gain and the largest loss (as a positive number) among the rows shown, each the
  // full length of its own bars, so that a large loss leaves the best gain a full bar; 0 draws
  // no bars of that kind.
  void SetScale(double largestGain, double largestLoss) {
    largestGain_ = largestGain;
    largestLoss_ = largestLoss;
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  double largestGain_ = 0;
  double largestLoss_ = 0;
};

// Edits a selling price in a numeric field with the rules of the main window's price field.
class PriceDelegate final : public QStyledItemDelegate {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(PriceDelegate)

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // Hands the price in the open editor, if one is shown, to the model, as leaving it would.
  void CommitOpenEditor();

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;

 signals:
  // The open editor holds a text that is not its number; the window says so on its status line.
  void untaken(const QString& sentence) const;

 private:
  // The editor the view opened last; Qt deletes it when the edit ends.
  mutable QPointer<NumericField> editor_;
};

}  // namespace tessaly
