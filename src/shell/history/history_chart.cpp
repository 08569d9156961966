#include "shell/history/history_chart.h"

#include <QCursor>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>
#include <utility>

#include "base/cp1251.h"
#include "shell/common/qt_text.h"
#include "shell/history/history_model.h"

namespace tessaly {
namespace {

constexpr qreal kMsPerSecond = 1000;
constexpr std::int64_t kDay = 24 * 60 * 60;
// A chart of less than this shows hours beside the days.
constexpr std::int64_t kHoursBelow = 3 * kDay;
// The date axis's labels: as many as fit under a chart of the window's first width.
constexpr int kDateTicks = 8;

qreal AxisTime(std::int64_t time) {
  return static_cast<qreal>(time) * kMsPerSecond;
}

// A chart is some hundreds of pixels wide: more steps than this are drawn by the first, lowest,
// highest and last step of each of this many slices of the time, which looks the same; the table
// and the tooltip keep every step.
constexpr std::size_t kSlices = 600;

std::vector<HistoryStep> DrawnSteps(const std::vector<HistoryStep>& steps, std::int64_t now) {
  if (steps.size() <= kSlices * 4) return steps;
  const std::int64_t start = steps.front().Time;
  const double width = static_cast<double>(std::max<std::int64_t>(now - start, 1)) / kSlices;
  std::vector<HistoryStep> drawn;
  for (std::size_t first = 0; first < steps.size();) {
    const auto slice = static_cast<std::int64_t>((steps[first].Time - start) / width);
    std::size_t end = first;
    std::size_t lowest = first;
    std::size_t highest = first;
    for (; end < steps.size() &&
           static_cast<std::int64_t>((steps[end].Time - start) / width) == slice;
         ++end) {
      if (steps[end].Value < steps[lowest].Value) lowest = end;
      if (steps[end].Value > steps[highest].Value) highest = end;
    }
    std::size_t kept[] = {first, std::min(lowest, highest), std::max(lowest, highest), end - 1};
    for (std::size_t k = 0; k < 4; ++k) {
      if (k == 0 || kept[k] != kept[k - 1]) drawn.push_back(steps[kept[k]]);
    }
    first = end;
  }
  return drawn;
}

// A step line: each value held from its time up to the next one's, the last up to now.
QList<QPointF> StepPoints(const std::vector<HistoryStep>& all, std::int64_t now) {
  const std::vector<HistoryStep> steps = DrawnSteps(all, now);
  QList<QPointF> points;
  points.reserve(static_cast<qsizetype>(steps.size() * 2 + 1));
  for (const HistoryStep& step : steps) {
    const qreal x = AxisTime(step.Time);
    if (!points.isEmpty()) points.append(QPointF(x, points.back().y()));
    points.append(QPointF(x, step.Value));
  }
  if (!steps.empty() && steps.back().Time < now) {
    points.append(QPointF(AxisTime(now), steps.back().Value));
  }
  return points;
}

bool Flat(const std::vector<HistoryStep>& steps) {
  return std::adjacent_find(steps.begin(), steps.end(), [](const auto& one, const auto& next) {
           return one.Value != next.Value;
         }) == steps.end();
}

}  // namespace

HistoryChart::HistoryChart(char decimalSeparator, QWidget* parent)
    : QChartView(parent), decimalSeparator_(decimalSeparator) {
  setRenderHint(QPainter::Antialiasing);
  chart()->legend()->setAlignment(Qt::AlignBottom);
  chart()->setMargins(QMargins(4, 4, 4, 4));
}

void HistoryChart::Draw(std::vector<DrawnSeries> series, std::int64_t from, std::int64_t now) {
  chart()->removeAllSeries();
  for (QAbstractAxis* axis : chart()->axes()) {
    chart()->removeAxis(axis);
    delete axis;
  }
  drawn_ = std::move(series);
  const bool any = std::any_of(drawn_.begin(), drawn_.end(),
                               [](const DrawnSeries& each) { return !each.Steps.empty(); });
  chart()->legend()->setVisible(any);
  if (!any) return;
  for (std::size_t index = 0; index < drawn_.size(); ++index) {
    auto* line = new QLineSeries(chart());
    line->setName(drawn_[index].Title);
    line->replace(StepPoints(drawn_[index].Steps, now));
    // A price that never moved in view may be a moment long (a history begun today): its
    // moments are marked, so that it is seen.
    line->setPointsVisible(Flat(drawn_[index].Steps));
    connect(line, &QLineSeries::hovered, this, [this, index](const QPointF& at, bool entered) {
      if (entered)
        ShowValueAt(index, at.x() / kMsPerSecond);
      else
        QToolTip::hideText();
    });
    chart()->addSeries(line);
  }
  SetAxes(from, now);
}

void HistoryChart::SetAxes(std::int64_t from, std::int64_t now) {
  double lowest = 0;
  double highest = 0;
  bool first = true;
  for (const DrawnSeries& each : drawn_) {
    for (const HistoryStep& step : each.Steps) {
      lowest = first ? step.Value : std::min(lowest, step.Value);
      highest = first ? step.Value : std::max(highest, step.Value);
      first = false;
    }
  }
  // A flat line sits inside the axis, not on its edge.
  const double margin = std::max((highest - lowest) * 0.05, 1.0);
  auto* money = new QValueAxis(chart());
  money->setRange(lowest - margin, highest + margin);
  money->applyNiceNumbers();
  money->setLabelFormat(QStringLiteral("%.0f"));
  money->setTitleText(ToQt("а."_cp1251));

  auto* days = new QDateTimeAxis(chart());
  const std::int64_t start = std::min(from, now - kDay);
  days->setRange(QDateTime::fromSecsSinceEpoch(start), QDateTime::fromSecsSinceEpoch(now));
  days->setFormat(now - start < kHoursBelow ? QStringLiteral("dd.MM HH:mm")
                                            : QStringLiteral("dd.MM"));
  days->setTickCount(kDateTicks);
  days->setTitleText(ToQt("Дата"_cp1251));

  chart()->addAxis(days, Qt::AlignBottom);
  chart()->addAxis(money, Qt::AlignLeft);
  for (QAbstractSeries* series : chart()->series()) {
    series->attachAxis(days);
    series->attachAxis(money);
  }
}

// The step in force at the pointer: the value and the moment it took effect.
void HistoryChart::ShowValueAt(std::size_t series, double time) {
  const std::vector<HistoryStep>& steps = drawn_[series].Steps;
  auto after = std::upper_bound(
      steps.begin(), steps.end(), time,
      [](double at, const HistoryStep& step) { return at < static_cast<double>(step.Time); });
  if (after == steps.begin()) return;
  const HistoryStep& step = *std::prev(after);
  QToolTip::showText(QCursor::pos(),
                     drawn_[series].Title + QStringLiteral(": ") +
                         MoneyText(step.Value, decimalSeparator_) + ToQt(" а., "_cp1251) +
                         HistoryDateText(step.Since),
                     this);
}

}  // namespace tessaly
