// The history window's chart: each series as a step line (a price holds until it changes) over
// local time, a legend below, and the exact value and date of the step under the pointer as a
// tooltip. The time axis runs from the first step shown to now, its ticks on whole minutes, hours
// or days inside; the wheel, a band dragged with the mouse and + / - / 0 zoom the time, and the
// frame shows the keyboard focus.
#pragma once

#include <QChartView>
#include <QString>
#include <cstdint>
#include <vector>

#include "calc/history_table.h"
#include "shell/history/history_time_axis.h"

class QCategoryAxis;

namespace tessaly {

struct DrawnSeries {
  QString Title;
  std::vector<HistoryStep> Steps;
};

// Money in а. on one axis, or each series as its change from its first value shown, in percent,
// for prices of sizes too different for one scale.
enum class ChartScale { Money, ChangeFromFirst };

class HistoryChart final : public QChartView {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(HistoryChart)

 public:
  HistoryChart(char decimalSeparator, QWidget* parent);

  // Draws the series up to `now` on a value axis of that title; the chart is left empty when
  // none has a step.
  void Draw(std::vector<DrawnSeries> series, std::int64_t now, ChartScale scale,
            const QString& valueTitle);
  // No series, and the one line that says why in their place.
  void ShowNothing(const QString& why);

  // The time shown, from the left end to the right end, in UTC seconds.
  std::int64_t ShownStart() const;
  std::int64_t ShownEnd() const;
  // The labelled ticks of the time shown, in UTC seconds.
  std::vector<std::int64_t> TickTimes() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void Clear();
  void AddLine(std::size_t index, ChartScale scale, std::int64_t now);
  void SetValueAxis(const QString& title);
  // Shows from `start` to `end`, within the whole time, labelled on the whole ticks inside.
  void ShowTime(std::int64_t start, std::int64_t end);
  // Zooms the time by `factor` (above 1 in) keeping the moment at `anchor` (0 .. 1 of the plot's
  // width) in its place.
  void Zoom(double factor, double anchor);
  void ShowValueAt(std::size_t series, double time);

  char decimalSeparator_;
  std::vector<DrawnSeries> drawn_;
  QCategoryAxis* time_ = nullptr;
  TimeSpan whole_;
  bool fitting_ = false;
};

}  // namespace tessaly
