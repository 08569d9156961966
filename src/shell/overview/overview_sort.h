// The order and the grade filter of the recipe overview, and its columns: those shown only with a
// packing or a market fee (see calc/overview_columns.h) are left out without. A column left out
// (rather than hidden in the view) is neither counted nor read by a screen reader, which counts and
// reads every column of the model.
#pragma once

#include <QSortFilterProxyModel>
#include <QString>

namespace tessaly {

class OverviewSort final : public QSortFilterProxyModel {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(OverviewSort)

 public:
  explicit OverviewSort(QObject* parent);

  // Shows only the recipes of a grade ("d" .. "s"); an empty key shows every recipe.
  void SetGradeFilter(const QString& gradeKey);
  const QString& GradeFilter() const { return grade_; }
  // Takes in or leaves out the optional columns after a change of packing or fee.
  void UpdateColumns() { invalidateColumnsFilter(); }
  // The table's column that shows a column of the model; -1 for one left out.
  int ShownColumn(int sourceColumn) const;
  // The model's column that a column of the table shows; -1 for none.
  int SourceColumn(int shownColumn) const;

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
  bool filterAcceptsColumn(int sourceColumn, const QModelIndex& sourceParent) const override;
  // Rows that cannot be compared (no price, failed figures) come last in either direction, and
  // so do missing figures; equal rows keep the catalogue's order.
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

 private:
  QString grade_;
};

}  // namespace tessaly
