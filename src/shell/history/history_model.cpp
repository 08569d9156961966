#include "shell/history/history_model.h"

#include <QDateTime>
#include <QStringList>
#include <algorithm>
#include <utility>

#include "base/cp1251.h"
#include "shell/common/qt_text.h"

namespace tessaly {

HistoryModel::HistoryModel(char decimalSeparator, QObject* parent)
    : QAbstractTableModel(parent), decimalSeparator_(decimalSeparator) {}

void HistoryModel::Show(const std::vector<HistoryPoint>& points, std::vector<HistorySeries> series,
                        std::int64_t from) {
  beginResetModel();
  const auto first = std::lower_bound(
      points.begin(), points.end(), from,
      [](const HistoryPoint& point, std::int64_t time) { return point.Time < time; });
  points_.assign(first, points.end());
  series_ = std::move(series);
  endResetModel();
}

int HistoryModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(points_.size());
}

int HistoryModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(series_.size()) + 1;
}

QString HistoryModel::Cell(int row, int column) const {
  const HistoryPoint& point = points_[static_cast<std::size_t>(row)];
  if (column == 0) return point.Recorded ? HistoryDateText(point.Time) : ToQt("сейчас"_cp1251);
  const HistorySeries& series = series_[static_cast<std::size_t>(column - 1)];
  if (const std::optional<double> value = series.ValueAt(point)) {
    return MoneyText(*value, decimalSeparator_);
  }
  // As in the overview, a failed row says why in its first figure.
  return column == 1 && point.Figures.Failed() ? ToQt(point.Figures.FailureMessage) : QString();
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::DisplayRole) return Cell(index.row(), index.column());
  if (role == Qt::TextAlignmentRole && index.column() > 0) {
    return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  }
  return {};
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  if (section == 0) return ToQt("Дата"_cp1251);
  return series_[static_cast<std::size_t>(section - 1)].Title;
}

QString HistoryModel::Text(QChar separator, const QString& lineEnd) const {
  QStringList fields;
  for (int column = 0; column < columnCount(); ++column) {
    fields << headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
  }
  QString text = fields.join(separator) + lineEnd;
  for (int row = 0; row < rowCount(); ++row) {
    fields.clear();
    for (int column = 0; column < columnCount(); ++column) fields << Cell(row, column);
    text += fields.join(separator) + lineEnd;
  }
  return text;
}

QString HistoryDateText(std::int64_t time) {
  return QDateTime::fromSecsSinceEpoch(time).toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

}  // namespace tessaly
