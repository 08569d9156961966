// The history window's chart: each series as a step line (a price holds until it changes) over
// days of local time and а., a legend below, and the exact value and date of the step under the
// pointer as a tooltip.
#pragma once

#include <QChartView>
#include <QString>
#include <cstdint>
#include <vector>

#include "shell/history/history_series.h"

namespace tessaly {

struct DrawnSeries {
  QString Title;
  std::vector<HistoryStep> Steps;
};

class HistoryChart final : public QChartView {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(HistoryChart)

 public:
  HistoryChart(char decimalSeparator, QWidget* parent);

  // Draws the series between `from` and `now`; the chart is left empty when none has a step.
  void Draw(std::vector<DrawnSeries> series, std::int64_t from, std::int64_t now);
  // The series drawn, as the chart holds them.
  const std::vector<DrawnSeries>& Drawn() const { return drawn_; }

 private:
  void ShowValueAt(std::size_t series, double time);
  void SetAxes(std::int64_t from, std::int64_t now);

  char decimalSeparator_;
  std::vector<DrawnSeries> drawn_;
};

}  // namespace tessaly
