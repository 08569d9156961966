// The history chart's time: its axis from the first record on whole hours or days, however young
// the history; the zoom by keys and wheel within the whole time; and its visible focus.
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

bool WholeHour(std::int64_t time) {
  const QTime local = QDateTime::fromSecsSinceEpoch(time).time();
  return local.minute() == 0 && local.second() == 0;
}

bool Midnight(std::int64_t time) {
  return QDateTime::fromSecsSinceEpoch(time).time() == QTime(0, 0);
}

TEST(HistoryTimeAxis, ARangeIsWidenedToWholeHoursOrDaysWithFewTicks) {
  const std::int64_t noon = QDateTime(QDate(2026, 3, 12), QTime(12, 0)).toSecsSinceEpoch();
  const struct {
    std::int64_t from, to;
    bool hours;
    std::int64_t tick;  // between two labels
  } cases[] = {
      {noon + 600, noon + 600, true, kHour},       // a single moment: one hour
      {noon + 600, noon + 1200, true, kHour},      // ten minutes
      {noon - 3 * kHour + 5, noon, true, kHour},   // three hours
      {noon - 20 * kHour, noon, true, 3 * kHour},  // a day's changes
      {noon - 7 * kDay, noon, false, kDay},        // a week
      {noon - 90 * kDay, noon, false, 16 * kDay},
  };
  for (const auto& each : cases) {
    const TimeAxisRange range = WholeTickRange(each.from, each.to);
    SCOPED_TRACE(each.to - each.from);
    EXPECT_EQ(range.Hours, each.hours);
    EXPECT_LE(range.Start, each.from);
    EXPECT_GT(range.Start + each.tick, each.from);
    EXPECT_GE(range.End, each.to);
    EXPECT_LE(range.Ticks, kMostTimeTicks);
    EXPECT_EQ((range.End - range.Start) % each.tick, 0);
    EXPECT_EQ(range.Ticks, (range.End - range.Start) / each.tick + 1);
    EXPECT_TRUE(each.hours ? WholeHour(range.Start) : Midnight(range.Start));
  }
}

// A history begun an hour and a half ago fills the chart in every period, on whole hours.
TEST_F(HistoryWindowTest, AYoungHistoryRunsFromItsFirstRecordInEveryPeriod) {
  const std::int64_t first = now - 90 * 60;
  history.Record({{kPrice, 7}, {kCrystal, 110}}, first);
  history.Record({{kPrice, 8}}, now - 30 * 60);
  settings.Prices().Store(settings.Prices().ElementOf(recipes[0]), 8);
  auto window = Open(0);
  auto* chart = Named<HistoryChart>(*window, "h_chart");
  for (const Period period : {Week, Month, Quarter, AllTime}) {
    ChoosePeriod(*window, period);
    EXPECT_LE(chart->ShownStart(), first) << period;
    EXPECT_GT(chart->ShownStart() + kHour, first) << period;
    EXPECT_GE(chart->ShownEnd(), now) << period;
    EXPECT_LE(chart->ShownEnd(), now + 2 * kHour) << period;
    EXPECT_TRUE(WholeHour(chart->ShownStart()) && WholeHour(chart->ShownEnd())) << period;
  }
}

TEST_F(HistoryWindowTest, TheKeysAndTheWheelZoomTheTimeWithinTheWholeHistory) {
  RecordFortyDays();
  auto window = Open(0);
  ChoosePeriod(*window, AllTime);
  auto* chart = Named<HistoryChart>(*window, "h_chart");
  const std::int64_t start = chart->ShownStart();
  const std::int64_t end = chart->ShownEnd();
  EXPECT_TRUE(Midnight(start));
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
  EXPECT_GE(chart->ShownEnd() - chart->ShownStart(), kHour);  // an hour at the closest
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
  EXPECT_TRUE(Midnight(chart->ShownStart()) || WholeHour(chart->ShownStart()));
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
