// The table of the history window: one row per point of the period, its date in local time and
// the value of each series, in the report's number format ("сейчас" for the prices in force now
// that the history does not hold yet). The chart draws the same values; the table is what a
// screen reader reads, what Ctrl+C copies and what the CSV export writes.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <cstdint>
#include <vector>

#include "calc/price_history_points.h"
#include "shell/history/history_series.h"

namespace tessaly {

class HistoryModel final : public QAbstractTableModel {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(HistoryModel)

 public:
  HistoryModel(char decimalSeparator, QObject* parent);

  // The points from `from` on, under the series' columns after the date's.
  void Show(const std::vector<HistoryPoint>& points, std::vector<HistorySeries> series,
            std::int64_t from);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // The rows under a line of titles, their fields joined by `separator`, each line ended by
  // `lineEnd`.
  QString Text(QChar separator, const QString& lineEnd) const;

 private:
  QString Cell(int row, int column) const;

  char decimalSeparator_;
  std::vector<HistoryPoint> points_;
  std::vector<HistorySeries> series_;
};

// A moment as the table writes it, in local time: "12.03.2026 14:05".
QString HistoryDateText(std::int64_t time);

}  // namespace tessaly
