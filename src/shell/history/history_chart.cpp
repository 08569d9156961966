#include "shell/history/history_chart.h"

#include <QCategoryAxis>
#include <QCursor>
#include <QDateTime>
#include <QKeyEvent>
#include <QLineSeries>
#include <QToolTip>
#include <QValueAxis>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <utility>

#include "calc/chart_decimation.h"
#include "shell/common/qt_text.h"
#include "shell/history/history_series.h"
#include "shell/history/history_time_axis.h"

namespace tessaly {
namespace {

constexpr qreal kMsPerSecond = 1000;
// One key press or wheel notch zooms the time by this much.
constexpr double kZoomStep = 1.5;
// A wheel notch, in the eighths of a degree QWheelEvent counts.
constexpr int kWheelNotch = 120;

qreal AxisTime(std::int64_t time) {
  return static_cast<qreal>(time) * kMsPerSecond;
}

std::int64_t SecondsOf(qreal axisTime) {
  return static_cast<std::int64_t>(std::llround(axisTime / kMsPerSecond));
}

// The value drawn of a step: itself, or its change from the first value, in percent where the
// first is not 0, else in а.
double DrawnValue(double value, double first, ChartScale scale) {
  if (scale == ChartScale::Money) return value;
  return first != 0 ? (value - first) / std::abs(first) * 100 : value - first;
}

// A step line: each value held from its time up to the next one's, the last up to now.
QList<QPointF> StepPoints(const std::vector<HistoryStep>& all, std::int64_t now, ChartScale scale) {
  const std::vector<HistoryStep> steps = DecimatedSteps(all, now);
  QList<QPointF> points;
  if (steps.empty()) return points;
  const double first = steps.front().Value;
  points.reserve(static_cast<qsizetype>(steps.size() * 2 + 1));
  for (const HistoryStep& step : steps) {
    const qreal x = AxisTime(step.Time);
    if (!points.isEmpty()) points.append(QPointF(x, points.back().y()));
    points.append(QPointF(x, DrawnValue(step.Value, first, scale)));
  }
  if (steps.back().Time < now) points.append(QPointF(AxisTime(now), points.back().y()));
  return points;
}

bool Flat(const std::vector<HistoryStep>& steps) {
  return std::adjacent_find(steps.begin(), steps.end(), [](const auto& one, const auto& next) {
           return one.Value != next.Value;
         }) == steps.end();
}

// The legend says what a line of changes is measured from.
QString LegendTitle(const DrawnSeries& series, ChartScale scale, char decimalSeparator) {
  if (scale == ChartScale::Money || series.Steps.empty()) return series.Title;
  const double first = series.Steps.front().Value;
  return series.Title + (first != 0 ? UiText(", % от ") : UiText(", а. от ")) +
         MoneyText(first, decimalSeparator) + UiText(" а.");
}

}  // namespace

HistoryChart::HistoryChart(char decimalSeparator, QWidget* parent)
    : QChartView(parent), decimalSeparator_(decimalSeparator) {
  setRenderHint(QPainter::Antialiasing);
  setRubberBand(QChartView::HorizontalRubberBand);
  // The frame is drawn in the highlight colour while the chart has the keyboard focus.
  setStyleSheet(
      QStringLiteral("QGraphicsView { border: 2px solid transparent; }"
                     "QGraphicsView:focus { border: 2px solid palette(highlight); }"));
  chart()->legend()->setAlignment(Qt::AlignBottom);
  chart()->setMargins(QMargins(4, 4, 4, 4));
}

void HistoryChart::Clear() {
  chart()->removeAllSeries();
  for (QAbstractAxis* axis : chart()->axes()) {
    chart()->removeAxis(axis);
    delete axis;
  }
  time_ = nullptr;
  drawn_.clear();
  chart()->setTitle(QString());
}

void HistoryChart::ShowNothing(const QString& why) {
  Clear();
  chart()->legend()->setVisible(false);
  chart()->setTitle(why);
}

void HistoryChart::Draw(std::vector<DrawnSeries> series, std::int64_t now, ChartScale scale,
                        const QString& valueTitle) {
  Clear();
  drawn_ = std::move(series);
  std::int64_t first = now;
  bool any = false;
  for (const DrawnSeries& each : drawn_) {
    if (each.Steps.empty()) continue;
    first = std::min(first, each.Steps.front().Time);
    any = true;
  }
  chart()->legend()->setVisible(any);
  if (!any) return;
  for (std::size_t index = 0; index < drawn_.size(); ++index) AddLine(index, scale, now);
  SetValueAxis(valueTitle);

  // Labels of their own on whole minutes, hours or days inside the time shown: a date-time axis
  // would put its ticks at even shares of the range instead.
  time_ = new QCategoryAxis(chart());
  time_->setTitleText(UiText("Дата и время"));
  time_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  chart()->addAxis(time_, Qt::AlignBottom);
  for (QAbstractSeries* line : chart()->series()) line->attachAxis(time_);
  // The whole time runs from the first step to now: a history begun today fills the chart.
  whole_ = ShownSpan(first, now);
  ShowTime(whole_.Start, whole_.End);
  // A band dragged with the mouse (or a right click, which zooms out) sets the axis's range.
  connect(time_, &QValueAxis::rangeChanged, this, [this](qreal min, qreal max) {
    if (!fitting_) ShowTime(SecondsOf(min), SecondsOf(max));
  });
}

void HistoryChart::AddLine(std::size_t index, ChartScale scale, std::int64_t now) {
  const DrawnSeries& drawn = drawn_[index];
  auto* line = new QLineSeries(chart());
  line->setName(LegendTitle(drawn, scale, decimalSeparator_));
  line->replace(StepPoints(drawn.Steps, now, scale));
  // A price that never moved in view may be a moment long (a history begun today): its
  // moments are marked, so that it is seen.
  line->setPointsVisible(Flat(drawn.Steps));
  connect(line, &QLineSeries::hovered, this, [this, index](const QPointF& at, bool entered) {
    if (entered)
      ShowValueAt(index, at.x() / kMsPerSecond);
    else
      QToolTip::hideText();
  });
  chart()->addSeries(line);
}

void HistoryChart::SetValueAxis(const QString& title) {
  double lowest = 0;
  double highest = 0;
  bool first = true;
  for (QAbstractSeries* each : chart()->series()) {
    for (const QPointF& point : static_cast<QLineSeries*>(each)->points()) {
      lowest = first ? point.y() : std::min(lowest, point.y());
      highest = first ? point.y() : std::max(highest, point.y());
      first = false;
    }
  }
  // A flat line sits inside the axis, not on its edge.
  const double margin = std::max((highest - lowest) * 0.05, 1.0);
  auto* values = new QValueAxis(chart());
  values->setRange(lowest - margin, highest + margin);
  values->applyNiceNumbers();
  values->setLabelFormat(QStringLiteral("%.0f"));
  values->setTitleText(title);
  chart()->addAxis(values, Qt::AlignLeft);
  for (QAbstractSeries* line : chart()->series()) line->attachAxis(values);
}

void HistoryChart::ShowTime(std::int64_t start, std::int64_t end) {
  if (time_ == nullptr) return;
  // Within the whole time, and never shorter than the shortest span (or the whole time).
  const std::int64_t shortest = std::min(kShortestTimeSpan, whole_.End - whole_.Start);
  if (end - start < shortest) {
    start -= (shortest - (end - start)) / 2;
    end = start + shortest;
  }
  if (start < whole_.Start) {
    end += whole_.Start - start;
    start = whole_.Start;
  }
  if (end > whole_.End) {
    start = std::max(whole_.Start, start - (end - whole_.End));
    end = whole_.End;
  }
  const TimeTicks ticks = WholeTicksWithin({start, end});
  const QString format = ticks.Minutes ? QStringLiteral("dd.MM HH:mm") : QStringLiteral("dd.MM");
  fitting_ = true;
  for (const QString& label : time_->categoriesLabels()) time_->remove(label);
  time_->setStartValue(AxisTime(start));
  for (const std::int64_t tick : ticks.Times) {
    time_->append(QDateTime::fromSecsSinceEpoch(tick).toString(format), AxisTime(tick));
  }
  time_->setRange(AxisTime(start), AxisTime(end));
  fitting_ = false;
}

std::int64_t HistoryChart::ShownStart() const {
  return time_ == nullptr ? 0 : SecondsOf(time_->min());
}

std::int64_t HistoryChart::ShownEnd() const {
  return time_ == nullptr ? 0 : SecondsOf(time_->max());
}

std::vector<std::int64_t> HistoryChart::TickTimes() const {
  std::vector<std::int64_t> ticks;
  if (time_ == nullptr) return ticks;
  for (const QString& label : time_->categoriesLabels()) {
    ticks.push_back(SecondsOf(time_->endValue(label)));
  }
  return ticks;
}

void HistoryChart::Zoom(double factor, double anchor) {
  if (time_ == nullptr) return;
  const double start = static_cast<double>(ShownStart());
  const double span = static_cast<double>(ShownEnd()) - start;
  const double at = start + span * std::clamp(anchor, 0.0, 1.0);
  const double shown = span / factor;
  const double from = at - shown * anchor;
  ShowTime(static_cast<std::int64_t>(std::floor(from)),
           static_cast<std::int64_t>(std::ceil(from + shown)));
}

void HistoryChart::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      Zoom(kZoomStep, 0.5);
      return;
    case Qt::Key_Minus:
      Zoom(1 / kZoomStep, 0.5);
      return;
    case Qt::Key_0:
      ShowTime(whole_.Start, whole_.End);
      return;
    default:
      QChartView::keyPressEvent(event);
  }
}

void HistoryChart::wheelEvent(QWheelEvent* event) {
  const int notches = event->angleDelta().y() / kWheelNotch;
  if (notches == 0 || time_ == nullptr) {
    QChartView::wheelEvent(event);
    return;
  }
  const QRectF plot = chart()->plotArea();
  const QPointF at = chart()->mapFromScene(mapToScene(event->position().toPoint()));
  Zoom(std::pow(kZoomStep, notches), (at.x() - plot.left()) / plot.width());
  event->accept();
}

// The step in force at the pointer: the value as the table writes it and the moment it took
// effect.
void HistoryChart::ShowValueAt(std::size_t series, double time) {
  const std::vector<HistoryStep>& steps = drawn_[series].Steps;
  auto after = std::upper_bound(
      steps.begin(), steps.end(), time,
      [](double at, const HistoryStep& step) { return at < static_cast<double>(step.Time); });
  if (after == steps.begin()) return;
  const HistoryStep& step = *std::prev(after);
  QToolTip::showText(QCursor::pos(), StepTipText(drawn_[series].Title, step, decimalSeparator_),
                     this);
}

}  // namespace tessaly
