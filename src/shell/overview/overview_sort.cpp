#include "shell/overview/overview_sort.h"

#include "calc/overview_columns.h"
#include "shell/overview/overview_model.h"

namespace tessaly {
namespace {

// 0 a figure to compare, 1 a missing figure, 2 a row that cannot be compared at all.
int Rank(const QModelIndex& index) {
  if (!index.data(OverviewModel::PricedRole).toBool()) return 2;
  return index.data(OverviewModel::SortRole).isValid() ? 0 : 1;
}

// Negative, zero or positive as `left` sorts before, with or after `right`, in ascending order.
int Compare(const QVariant& left, const QVariant& right) {
  if (left.typeId() == QMetaType::Double && right.typeId() == QMetaType::Double) {
    const double a = left.toDouble();
    const double b = right.toDouble();
    return a < b ? -1 : (b < a ? 1 : 0);
  }
  return QString::localeAwareCompare(left.toString(), right.toString());
}

}  // namespace

OverviewSort::OverviewSort(QObject* parent) : QSortFilterProxyModel(parent) {
  setSortRole(OverviewModel::SortRole);
  setDynamicSortFilter(true);
}

void OverviewSort::SetGradeFilter(const QString& gradeKey) {
  if (gradeKey == grade_) return;
  grade_ = gradeKey;
  invalidateFilter();
}

bool OverviewSort::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
  if (grade_.isEmpty()) return true;
  const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
  return index.data(OverviewModel::GradeKeyRole).toString() == grade_;
}

bool OverviewSort::filterAcceptsColumn(int sourceColumn, const QModelIndex&) const {
  const auto* rows = static_cast<const OverviewModel*>(sourceModel());
  return ColumnIsShown(sourceColumn,
                       {rows->Packed(), !rows->Fee().IsZero(), rows->Budget().has_value()});
}

int OverviewSort::ShownColumn(int sourceColumn) const {
  if (!filterAcceptsColumn(sourceColumn, {})) return -1;
  int shown = 0;
  for (int column = 0; column < sourceColumn; ++column) {
    if (filterAcceptsColumn(column, {})) ++shown;
  }
  return shown;
}

int OverviewSort::SourceColumn(int shownColumn) const {
  if (shownColumn < 0) return -1;
  int shown = -1;
  for (int column = 0; column < sourceModel()->columnCount(); ++column) {
    if (filterAcceptsColumn(column, {}) && ++shown == shownColumn) return column;
  }
  return -1;
}

bool OverviewSort::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  // The view reverses this order for a descending sort; ranks and ties must not turn with it.
  const bool ascending = sortOrder() == Qt::AscendingOrder;
  const int leftRank = Rank(left);
  const int rightRank = Rank(right);
  if (leftRank != rightRank) return ascending == (leftRank < rightRank);
  const int order = Compare(left.data(sortRole()), right.data(sortRole()));
  if (order != 0) return order < 0;
  return ascending == (left.row() < right.row());
}

}  // namespace tessaly
