// The history chart's time: its axis from the first record to now with ticks on whole minutes,
// hours or days inside, however young the history; the zoom by keys, wheel and band within the
// whole time; and its visible focus.
#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QWheelEvent>

#include "history_window.h"
#include "shell/history/history_chart.h"
#include "shell/history/history_time_axis.h"

namespace tessaly::test {
namespace {

constexpr std::int64_t kHour = 60 * 60;

constexpr std::int64_t kMinute = 60;

// Whether each tick is a whole local `unit` (a minute, an hour or a day) inside the span.
void ExpectWholeTicksWithin(const std::vector<std::int64_t>& ticks, std::int64_t start,
                            std::int64_t end, std::int64_t unit) {
  EXPECT_GE(ticks.size(), 1u);
  EXPECT_LE(ticks.size(), static_cast<std::size_t>(kMostTimeTicks));
  for (const std::int64_t tick : ticks) {
    const QDateTime local = QDateTime::fromSecsSinceEpoch(tick);
    const std::int64_t ofDay = local.time().msecsSinceStartOfDay() / 1000;
    EXPECT_EQ(ofDay % unit, 0) << local.toString(Qt::ISODate).toStdString();
    EXPECT_GE(tick, start);
    EXPECT_LE(tick, end);
  }
}

TEST(HistoryTimeAxis, TheSpanIsTheTimeShownAndItsTicksWholeUnitsInside) {
  const std::int64_t noon = QDateTime(QDate(2026, 3, 12), QTime(12, 0)).toSecsSinceEpoch();
  const struct {
    std::int64_t from, to;
    std::int64_t unit;  // the ticks fall on whole ones of these
    std::int64_t step;  // between two ticks
  } cases[] = {
      {noon + 293, noon + 533, kMinute, kMinute},                // four minutes
      {noon - 3 * kHour + 5, noon, 30 * kMinute, 30 * kMinute},  // three hours
      {noon - 6 * kHour, noon, kHour, kHour},
      {noon - 20 * kHour, noon, kHour, 3 * kHour},  // a day's changes
      {noon - 7 * kDay, noon, kDay, kDay},          // a week
      {noon - 90 * kDay, noon, kDay, 16 * kDay},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.to - each.from);
    const TimeSpan span = ShownSpan(each.from, each.to);
    EXPECT_EQ(span.Start, each.from);
    EXPECT_EQ(span.End, each.to);
    const TimeTicks ticks = WholeTicksWithin(span);
    ExpectWholeTicksWithin(ticks.Times, each.from, each.to, each.unit);
    EXPECT_EQ(ticks.Minutes, each.unit < kDay);
    for (std::size_t tick = 1; tick < ticks.Times.size(); ++tick) {
      EXPECT_EQ(ticks.Times[tick] - ticks.Times[tick - 1], each.step);
    }
    // The step is the shortest that fits: half of it would give too many labels.
    if (each.step > kMinute) {
      EXPECT_GT((each.to - each.from) / (each.step / 2) + 1, kMostTimeTicks);
    }
  }
  // One moment: the shortest span, centred on it.
  const TimeSpan moment = ShownSpan(noon + 311, noon + 311);
  EXPECT_EQ(moment.End - moment.Start, kShortestTimeSpan);
  EXPECT_EQ(moment.Start + kShortestTimeSpan / 2, noon + 311);
  ExpectWholeTicksWithin(WholeTicksWithin(moment).Times, moment.Start, moment.End, kMinute);
}

// The time runs from the first record to now, however young the history, with the records
// across the width, and its ticks on whole units inside.
TEST_F(HistoryWindowTest, TheTimeRunsFromTheFirstRecordToNow) {
  const struct {
    const char* name;
    std::vector<std::int64_t> ago;  // the records, this long before now
    std::int64_t unit;
  } cases[] = {
      {"minutes apart on the first day", {4 * kMinute, 3 * kMinute, kMinute}, kMinute},
      {"hours apart", {5 * kHour, 3 * kHour + 20 * kMinute, 40 * kMinute}, kHour},
      {"a week", {6 * kDay + 5 * kHour, 3 * kDay, 2 * kHour}, kDay},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    PriceHistory file(folder.Path(std::string(each.name) + ".sqlite").string());
    std::int32_t price = 7;
    for (const std::int64_t ago : each.ago) file.Record({{kPrice, price++}}, now - ago);
    settings.Prices().Store(settings.Prices().ElementOf(recipes[0]), price - 1);
    auto window = OpenOn(settings.Prices(), &file, 0);
    auto* chart = Named<HistoryChart>(*window, "h_chart");
    for (const Period period : {Week, Month, Quarter, AllTime}) {
      ChoosePeriod(*window, period);
      const std::int64_t first = now - each.ago.front();
      EXPECT_EQ(chart->ShownStart(), first) << period;
      EXPECT_GE(chart->ShownEnd(), now) << period;
      EXPECT_LE(chart->ShownEnd(), now + 5) << period;
      ExpectWholeTicksWithin(chart->TickTimes(), chart->ShownStart(), chart->ShownEnd(), each.unit);
    }
  }
}

// Records of one moment sit in the middle of the shortest span, not on an edge.
TEST_F(HistoryWindowTest, OneMomentIsCentredInTheShortestSpan) {
  history.Record({{kPrice, 7}, {kCrystal, 110}}, now);
  history.Record({{kPrice, 8}}, now);
  settings.Prices().Store(settings.Prices().ElementOf(recipes[0]), 8);
  auto window = Open(0);
  ChoosePeriod(*window, AllTime);
  auto* chart = Named<HistoryChart>(*window, "h_chart");
  EXPECT_EQ(chart->ShownEnd() - chart->ShownStart(), kShortestTimeSpan);
  EXPECT_NEAR(static_cast<double>(chart->ShownStart() + chart->ShownEnd()) / 2,
              static_cast<double>(now), 2);
  ExpectWholeTicksWithin(chart->TickTimes(), chart->ShownStart(), chart->ShownEnd(), kMinute);
}

TEST_F(HistoryWindowTest, TheKeysAndTheWheelZoomTheTimeWithinTheWholeHistory) {
  RecordFortyDays();
  auto window = Open(0);
  ChoosePeriod(*window, AllTime);
  auto* chart = Named<HistoryChart>(*window, "h_chart");
  const std::int64_t start = chart->ShownStart();
  const std::int64_t end = chart->ShownEnd();
  EXPECT_EQ(start, now - 40 * kDay);
  ExpectWholeTicksWithin(chart->TickTimes(), start, end, kDay);
  chart->setFocus();
  QTest::keyClick(chart, Qt::Key_Plus);
  EXPECT_LT(chart->ShownEnd() - chart->ShownStart(), end - start);
  EXPECT_GE(chart->ShownStart(), start);
  EXPECT_LE(chart->ShownEnd(), end);
  QTest::keyClick(chart, Qt::Key_0);
  EXPECT_EQ(chart->ShownStart(), start);
  EXPECT_EQ(chart->ShownEnd(), end);
  for (int step = 0; step < 5; ++step) QTest::keyClick(chart, Qt::Key_Minus);  // never past all
  EXPECT_EQ(chart->ShownStart(), start);
  EXPECT_EQ(chart->ShownEnd(), end);

  const QPointF middle = QRectF(chart->viewport()->rect()).center();
  QWheelEvent wheel(middle, chart->viewport()->mapToGlobal(middle), {}, QPoint(0, 120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(chart->viewport(), &wheel);
  EXPECT_LT(chart->ShownEnd() - chart->ShownStart(), end - start);
  for (int step = 0; step < 40; ++step) QTest::keyClick(chart, Qt::Key_Plus);
  EXPECT_EQ(chart->ShownEnd() - chart->ShownStart(), kShortestTimeSpan);  // at the closest
  ExpectWholeTicksWithin(chart->TickTimes(), chart->ShownStart(), chart->ShownEnd(), kMinute);
}

TEST_F(HistoryWindowTest, ABandDraggedOverTheChartZoomsToItsTime) {
  RecordFortyDays();
  auto window = Open(0);
  ChoosePeriod(*window, AllTime);
  auto* chart = Named<HistoryChart>(*window, "h_chart");
  const std::int64_t span = chart->ShownEnd() - chart->ShownStart();
  const QRect plot = chart->chart()->plotArea().toRect();
  const QPoint from(plot.left() + plot.width() * 6 / 10, plot.center().y());
  const QPoint to(plot.left() + plot.width() * 9 / 10, plot.center().y());
  QTest::mousePress(chart->viewport(), Qt::LeftButton, {}, from);
  QTest::mouseMove(chart->viewport(), to);
  QTest::mouseRelease(chart->viewport(), Qt::LeftButton, {}, to);
  EXPECT_LT(chart->ShownEnd() - chart->ShownStart(), span / 2);
  EXPECT_GT(chart->ShownStart(), now - 40 * kDay + span / 2);
  ExpectWholeTicksWithin(chart->TickTimes(), chart->ShownStart(), chart->ShownEnd(), kMinute);
}

TEST_F(HistoryWindowTest, TheChartShowsItHasTheFocus) {
  RecordFortyDays();
  auto window = Open(0);
  QApplication::setActiveWindow(window.get());
  auto* chart = Named<HistoryChart>(*window, "h_chart");
  Named<QTableView>(*window, "h_table")->setFocus();
  const QImage without = chart->grab().toImage();
  chart->setFocus();
  ASSERT_TRUE(chart->hasFocus());
  const QImage with = chart->grab().toImage();
  EXPECT_NE(with.pixel(1, with.height() / 2), without.pixel(1, without.height() / 2));
}

}  // namespace
}  // namespace tessaly::test
