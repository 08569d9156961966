// The table of the history window: one row per moment of the period, the newest first, its date
// in local time to the second and the value of each series, in the report's number format
// ("сейчас" for the prices in force now that the history does not hold yet). The period's
// first row holds the values in force at its start, dated when they took effect. The chart
// draws the same values; the table is what a screen reader reads, what Ctrl+C copies and what
// the CSV export writes.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/history_table.h"

namespace tessaly {

class HistoryModel final : public QAbstractTableModel {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(HistoryModel)

 public:
  HistoryModel(char decimalSeparator, QObject* parent);

  // The moments (oldest first, as MomentsFrom gives them) under the series' titles after the
  // date's.
  void Show(std::vector<HistoryMoment> moments, std::vector<QString> titles);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // The moment of a row; none for a row out of the table.
  const HistoryMoment* MomentAt(int row) const;
  // The titles and then the rows, each a list of fields as shown, in UTF-8.
  std::vector<std::vector<std::string>> Lines() const;

 private:
  QString Cell(int row, int column) const;

  char decimalSeparator_;
  std::vector<HistoryMoment> moments_;  // oldest first
  std::vector<QString> titles_;
};

// A moment as the table writes it, in local time: "12.03.2026 14:05:09".
QString HistoryDateText(std::int64_t time);

}  // namespace tessaly
